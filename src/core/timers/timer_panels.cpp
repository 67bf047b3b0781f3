// The timer panels of the gameplay screen: one list panel for each kind of city and march timer under the
// top bars, each a header over its rows, and the holders of the timer lists that live on other screens.
#include <array>
#include <string_view>

#include "art/icons/icon_catalogue.h"
#include "core/timers/time_header.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_node_switch.h"
#include "core/timers/timer_rows.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/theme.h"

namespace core {

namespace {

namespace theme = kit::theme;
using HolderField = engine::Handle<engine::Object> TimeManager::*;

// A list panel: its title, where its rows go, and its node.
struct ListPanel {
    // Serves as the header's text and also as the name of the panel's object.
    std::string_view title;
    // A pointer to a member, so that one loop can fill a different pair of TimeManager fields for
    // each panel.
    HolderField holder;
    // The whole panel with its header, where `holder` is only the column of rows inside it.
    HolderField node;
};
// The panels are stacked in this order. The size is written out, so a new entry needs it raised:
// too many entries do not compile, and too few would leave null member pointers for the loop in
// BuildTimerPanels to write through.
constexpr std::array<ListPanel, 12> kListPanels = {{
    {"Buildings", &TimeManager::buildingParentTimerHolder, &TimeManager::buildingParentTimerUINode},
    {"Research", &TimeManager::researchParentTimerHolder, &TimeManager::researchParentTimerUINode},
    {"Troops", &TimeManager::troopParentTimerHolder, &TimeManager::troopParentTimerUINode},
    {"Forge", &TimeManager::forgeParentTimerHolder, &TimeManager::forgeParentTimerUINode},
    {"Traps", &TimeManager::trapParentTimerHolder, &TimeManager::trapParentTimerUINode},
    {"Healing", &TimeManager::healingParentTimerHolder, &TimeManager::healingParentTimerUINode},
    {"Treasury", &TimeManager::treasuryParentTimerHolder, &TimeManager::treasuryParentTimerUINode},
    {"Resource Donations", &TimeManager::resourceDonationParentTimerHolder,
     &TimeManager::resourceDonationParentTimerUINode},
    {"Scouting", &TimeManager::scoutingParentTimerHolder, &TimeManager::scoutingParentTimerUINode},
    {"Attacks", &TimeManager::attackParentTimerHolder, &TimeManager::attackParentTimerUINode},
    {"Rallies", &TimeManager::rallyParentTimerHolder, &TimeManager::rallyParentTimerUINode},
    {"Troop Donations", &TimeManager::troopDonationParentTimerHolder, &TimeManager::troopDonationParentTimerUINode},
}};

// The holders of timer lists shown on other screens (alliance, buildings, war); those screens take them over.
constexpr std::array<HolderField, 11> kOtherHolders = {
    &TimeManager::allianceTimerHelpParentTimerHolder,
    &TimeManager::allianceGiftParentTimerHolder,
    &TimeManager::peaceShieldParentTimerHolder,
    &TimeManager::altarBuildingTimerHolder,
    &TimeManager::prisonBuildingTimerHolder,
    &TimeManager::forgeBuildingTimerHolder,
    &TimeManager::warScreenRallyTimerHolder,
    &TimeManager::TRBparentTimer,
    &TimeManager::KingdomAttackTimerParent,
    &TimeManager::AllianceHelpParent,
    &TimeManager::AllianceWarParent,
};

// Makes a column that grows with its content: the layout group stacks the children and the fitter
// sets the column's height to what they need. As columns are nested here, a row added to a panel's
// content lengthens the panel and then the whole list.
engine::Object& Column(engine::Object& parent, std::string name, float spacing) {
    engine::RectTransform& rect = engine::MakeWidget(parent, std::move(name));
    auto& column = rect.Owner().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = spacing;
    column.controlChildWidth = column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    auto& fitter = rect.Owner().AddComponent<engine::ContentSizeFitter>();
    fitter.vertical = engine::ContentSizeFitter::Fit::PreferredSize;
    return rect.Owner();
}

// A panel's header: its title on an ink tab, and the brass marker shown while the panel is open.
engine::Object& Header(engine::Object& node, std::string_view title) {
    // The caller gets the marker and not the header itself, since the marker is the part
    // TimeHeader has to switch.
    engine::RectTransform& rect = engine::MakeWidget(node, "Header");
    kit::FixSize(rect.Owner(), 64.0f);
    kit::SkinImage(rect.Owner(), art::Skin::TabInk);
    kit::Text(rect.Owner(), title, theme::text::kTab, engine::HorizontalAlign::Left, 28.0f);
    engine::RectTransform& marker = engine::MakeWidget(rect.Owner(), "Selected");
    marker.Place({1.0f, 0.5f}, {40.0f, 40.0f}, {-36.0f, 0.0f});
    kit::IconImage(marker.Owner(), icons::Down, 36.0f, art::IconLook::White);
    return marker.Owner();
}

}  // namespace

// Builds the panels under `parent` and leaves handles to them in `timers`, all in the closed
// state. A second call would make a second set and point the same fields at that one.
void BuildTimerPanels(engine::Object& parent, TimeManager& timers) {
    engine::RectTransform& area = engine::MakeWidget(parent, "TimerPanels");
    // The last margin keeps the area clear of the top bar and the resource bar, with 16 units to
    // spare.
    area.Stretch(20.0f, 200.0f, 20.0f, theme::kTopBar + theme::kResourceBar + 16.0f);

    engine::Object& lists = Column(area.Owner(), "TimerX", 14.0f);
    auto& listsRect = lists.Require<engine::RectTransform>();
    // Anchors and pivot all lie on the top edge, so when the fitter changes the height the list
    // grows downwards and its top stays put.
    listsRect.anchorMin = {0.0f, 1.0f};
    listsRect.anchorMax = {1.0f, 1.0f};
    listsRect.pivot = {0.5f, 1.0f};
    listsRect.sizeDelta = {0.0f, 0.0f};  // as wide as the area; its fitter sets the height
    timers.timerXNode = lists;

    engine::RectTransform& shade = engine::MakeWidget(area.Owner(), "TimerX2");
    shade.Stretch();
    // Siblings are drawn in order, so the first place puts the shade behind the lists although it
    // is made after them.
    shade.Owner().SetAsFirstSibling();
    timers.timerX2Node = shade.Owner();

    // An object with no look of its own: opening it as a node runs its switch, which has nothing
    // to show and hides the lists, the shade and each panel.
    engine::Object& close = engine::MakeWidget(area.Owner(), "CloseTimers").Owner();
    auto& closing = close.AddComponent<TimerNodeSwitch>();
    // This replaces the whole list, so it has to come before the loop that appends the panels.
    closing.objectsToHide = {timers.timerXNode, timers.timerX2Node};
    timers.closeUINode = close;

    for (const ListPanel& panel : kListPanels) {
        engine::Object& node = Column(lists, std::string(panel.title), 8.0f);
        engine::Object& marker = Header(node, panel.title);
        engine::Object& content = Column(node, "Content", 14.0f);
        auto& header = node.AddComponent<TimeHeader>();
        header.timeHeaderSelectionObj = marker;
        header.parentContent = content;
        // Writes the field the table entry names: for "Buildings", `buildingParentTimerHolder`
        // gets the content column and, on the next line, `buildingParentTimerUINode` the panel.
        timers.*panel.holder = content;
        timers.*panel.node = node;
        // Hiding the lists alone would leave the panel's own active state set, and it would
        // reappear the next time the lists are shown.
        closing.objectsToHide.emplace_back(node);
        node.SetActive(false);
    }

    // Gives each of these fields a real object to hold rows. Their common parent is hidden, so
    // rows placed here stay out of sight.
    engine::Object& others = engine::MakeWidget(area.Owner(), "OtherTimerHolders").Owner();
    for (HolderField holder : kOtherHolders) timers.*holder = Column(others, "Holder", 14.0f);
    others.SetActive(false);
    // Lists and shade are hidden together, the same state that the close node brings about.
    lists.SetActive(false);
    shade.Owner().SetActive(false);

    // The row builders are stored here and not called, so no row is made yet.
    timers.ProgressBar = BuildTimerProgressRow;
    timers.buildingScreenTimer = BuildBuildingScreenTimerRow;
    timers.AllianceHelpTimerProgressBar = BuildAllianceHelpTimerRow;
    timers.researchProgressesSprite = {std::string(icons::Quests), std::string(icons::Time)};
    // These fields hold names from the icon catalogue, not pictures;
    // TimerOptionsBar::InitialiseTimerOption takes such a name. Some options share one: the check
    // stands for pardon and free, the cross for execute and cancel.
    timers.pardonButtonSprite = icons::Check;
    timers.executeButtonSprite = icons::Cross;
    timers.speedUpButtonSprite = icons::SpeedUp;
    timers.freeButtonSprite = icons::Check;
    timers.helpButtonSprite = icons::Help;
    timers.cancelButtonSprite = icons::Cross;
    timers.joinRallyButtonSprite = icons::Alliance;
    timers.claimButtonSprite = icons::Gift;
    timers.recallButtonSprite = icons::Back;
}

}  // namespace core
