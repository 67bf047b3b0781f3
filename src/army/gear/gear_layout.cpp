/*
 * Builds the widget trees for the gear screens, the hero's cabinet and the Forge panel, and stores
 * handles to them in GearManager, which fills the lists later. Row templates go into the registry
 * as functions under keys, and the manager has rows made from them by key. BuildForgePanel needs
 * the GearScreens that BuildGearScreens returns, so the screens are built first. Button callbacks
 * keep handles and look them up at each tap, so a tap whose target is gone does nothing. Moving
 * between screens rests on two small components: one hides the screen below, the other remembers
 * where the forge's back button leads.
 */
#include "army/gear/gear_layout.h"

#include <array>
#include <string>
#include <vector>

#include "army/gear/forge_timer_row.h"
#include "army/gear/gear_cabinet.h"
#include "army/gear/gear_element.h"
#include "army/gear/gear_forged_element.h"
#include "army/gear/gear_manager.h"
#include "army/gear/gear_specific_element.h"
#include "art/icons/icon_catalogue.h"
#include "core/frame/game_manager.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace army {
namespace {

namespace text = kit::theme::text;

constexpr float kTile = 150.0f;
// Also sets how far LevelEntry's texts stay from the right edge: 96 + 24 = 120.
constexpr float kLock = 96.0f;

// The gear types the cabinet has a slot for, with their icons.
constexpr std::array<std::array<std::string_view, 2>, 3> kSlots = {{
    {"Helmet", "visored-helm"},
    {"Armor", "breastplate"},
    {"Feet", "boots"},
}};

// Looks at direct children only and keeps the last one with an Image, so a later child wins over
// an earlier one. Gives null when no child has an Image.
engine::Image* IconIn(engine::Object& tile) {
    engine::Image* icon = nullptr;
    for (engine::Object& child : tile.Children()) {
        if (auto* image = child.GetComponent<engine::Image>()) icon = image;
    }
    return icon;
}

engine::Object& ScreenRoot(engine::Object& screens, const char* name) {
    engine::RectTransform& holder = engine::MakeWidget(screens, name);
    holder.Stretch();
    return holder.Owner();
}

// A full screen with one list; its back hides it (and runs `onBack`). Gives the list's rows.
engine::Object& ListScreen(engine::Object& root, const char* title, const char* empty, std::function<void()> onBack) {
    const engine::Handle<engine::Object> self(root);
    // `onBack` may be an empty function, and calling an empty std::function throws, hence the
    // test. It runs while this screen is still active; the hide comes last.
    kit::ScreenFrame screen = kit::FullScreen(root, title, [self, onBack = std::move(onBack)] {
        if (onBack) onBack();
        if (auto* shown = self.TryGet()) shown->SetActive(false);
    });
    // Screens start hidden. This also comes before Covers adds its component to a list screen, so
    // building the screens does not count as opening them.
    root.SetActive(false);
    return *kit::List(kit::PageMargin(screen), empty).rows;
}

// A row's head: the tile (its drawing takes the level colour) and a column of texts beside it.
engine::Object& Head(engine::Object& column, engine::Handle<engine::Image>& icon, engine::Handle<engine::Image>* colour,
                     float right = 0.0f) {
    engine::RectTransform& head = kit::Block(column, "Head", {0.0f, kTile});
    engine::Object& tile = kit::IconTile(head.Owner(), icons::Hero, kit::TileColour::Ink, kTile);
    engine::RectOf(tile).Place({0.0f, 0.5f}, glm::vec2(kTile));
    // The icon is found through the tile's children because IconTile hands back the tile, not its
    // drawing.
    icon = IconIn(tile);
    // The level's colour tints the drawing, which is light enough to take it; the ink tile is not.
    if (colour != nullptr) *colour = icon;
    engine::RectTransform& texts = engine::MakeWidget(head.Owner(), "Texts");
    // The left inset is the tile plus a gap, 150 + 24 = 174; `right` lets a caller keep a corner
    // free.
    texts.Stretch(kTile + 24.0f, 0.0f, right, 0.0f);
    return kit::Column(texts.Owner(), 4.0f);
}

// A parchment row of a fixed height: the element goes on the row, its parts in the column.
template <class Element>
Element& RowOf(engine::Object& parent, float height, engine::Object*& column) {
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Parchment, height);
    // The element sits on the panel's parent when there is one, so that its Owner() is the row and
    // not the inner panel that holds the column.
    engine::Object& row = panel.Parent() != nullptr ? *panel.Parent() : panel;
    column = &kit::Column(panel, 10.0f);
    return row.AddComponent<Element>();
}

// Serves two templates that differ in the button's caption and in `seeCategories`, which decides
// whether a tap calls onSeeGears. The texts start empty and are filled through the element's
// handles.
engine::Object& TypeRow(engine::Object& parent, const char* button, bool seeCategories) {
    engine::Object* column = nullptr;
    auto& element = RowOf<GearElement>(parent, kTile + 150.0f, column);
    engine::Object& texts = Head(*column, element.gearIconImage, nullptr);
    element.gearNameText = kit::Text(texts, "", text::kName);
    element.gearCategoryText = kit::Text(texts, "", text::kMuted);
    const engine::Handle<GearElement> self(element);
    // The callback holds a handle, not the element's reference, because rows are destroyed
    // whenever a list is emptied.
    element.button = kit::PlainButton(*column, button, [self, seeCategories] {
        if (GearElement* row = self.TryGet(); row != nullptr && seeCategories) row->onSeeGears();
    });
    return element.Owner();
}

engine::Object& LevelEntry(engine::Object& parent) {
    engine::Object* column = nullptr;
    // The height is fixed and has to hold everything added below: the head, three cost rows, the
    // time, the XP, six boost lines and the buttons. Another line needs a larger figure here.
    auto& entry = RowOf<GearSpecificElement>(parent, 900.0f, column);
    // The texts keep clear of the lock in the corner.
    engine::Object& texts = Head(*column, entry.gearIcon, &entry.gearLevelColor, kLock + 24.0f);
    entry.gearLevel = kit::Text(texts, "", text::kName);
    entry.gearDescription = kit::Text(texts, "", text::kBody);
    kit::FixSize(entry.gearDescription->Owner(), 92.0f);  // two lines
    entry.silverRequired = kit::InfoRow(*column, icons::Silver, "Silver", "").figure;
    entry.oreRequired = kit::InfoRow(*column, icons::Ore, "Ore", "").figure;
    entry.heroLevelRequired = kit::InfoRow(*column, icons::Hero, "Hero level needed", "").figure;
    entry.timeRequired = kit::Text(*column, "", text::kBody);
    entry.xpReward = kit::Text(*column, "", text::kBody);
    // The loop walks the addresses of the handles, so each assignment lands in the entry's own
    // field. A new boost needs its field in this list, or its handle stays empty.
    for (auto* boost : {&entry.constructionBoostReward, &entry.rewardBoostReward, &entry.traningBoostReward,
                        &entry.attackBoostReward, &entry.defenceBoostReward, &entry.mosterAttackBoostReward}) {
        *boost = kit::Text(*column, "", text::kFigure);
    }
    engine::Object& buttons = kit::Row(*column);
    const engine::Handle<GearSpecificElement> self(entry);
    entry.forgeButton = kit::PrimaryButton(buttons, "Forge", [self] {
        if (GearSpecificElement* row = self.TryGet()) row->forge();
    });
    engine::Button& instant = kit::SpendGoldButton(
        buttons, "0",
        [self] {
            if (GearSpecificElement* row = self.TryGet()) row->instantForge();
        },
        "Instant");
    entry.instantForgeButton = instant;
    std::vector<engine::Label*> labels;
    instant.Owner().GetComponentsInChildren(labels, true);
    // The price label is recognised by its starting text, the "0" passed to SpendGoldButton above.
    // The two literals must stay equal, and the search must run before a real price is written, or
    // instantButtonGoldPrice stays unset.
    for (engine::Label* label : labels) {
        if (label->Text() == "0") entry.instantButtonGoldPrice = *label;
    }
    // The lock hangs on the row itself, not in the column, so it lies over the corner and takes no
    // place among the stacked parts. Its offset of -24 on both axes pulls it inward from the
    // edges.
    engine::Object& lock = kit::IconTile(entry.Owner(), icons::Lock, kit::TileColour::Purple, kLock);
    lock.SetName("Gear Lock");
    engine::RectOf(lock).Place({1.0f, 1.0f}, glm::vec2(kLock), {-24.0f, -24.0f});
    entry.lockGearForging = lock;
    return entry.Owner();
}

// The row is 150 + 290 = 440 high. The equip and unequip buttons are stored so that the element
// can reach them later; the break button is only wired to its callback.
engine::Object& OwnedRow(engine::Object& parent) {
    engine::Object* column = nullptr;
    auto& row = RowOf<GearForgedElement>(parent, kTile + 290.0f, column);
    engine::Object& texts = Head(*column, row.gearIcon, &row.gearLevelColor);
    // The name is the gear's description and its category: room for two lines of it.
    row.gearName = kit::Text(texts, "", text::kFigure);
    kit::FixSize(row.gearName->Owner(), 96.0f);
    row.gearLevel = kit::Text(texts, "", text::kBody);
    row.xpText = kit::InfoRow(*column, icons::Up, "XP", "").figure;
    engine::Object& buttons = kit::Row(*column);
    const engine::Handle<GearForgedElement> self(row);
    row.equipButton = kit::PrimaryButton(buttons, "Equip", [self] {
        if (GearForgedElement* live = self.TryGet()) live->equip();
    });
    row.unEquipButton = kit::PlainButton(buttons, "Unequip", [self] {
        if (GearForgedElement* live = self.TryGet()) live->unEquip();
    });
    kit::StopButton(buttons, "Break", [self] {
        if (GearForgedElement* live = self.TryGet()) live->breakGear();
    });
    return row.Owner();
}

// While a list screen is open the screen it opened from steps aside, so that one screen and one back button
// show; the back button brings it back.
class CoversWhileShown final : public engine::Component {
public:
    engine::Handle<engine::Object> covered;
    // Runs each time the screen is shown, so the cover works whichever way it was opened. A lower
    // screen that is gone or already hidden is left alone.
    void OnEnable() override {
        if (engine::Object* under = covered.TryGet(); under != nullptr && under->ActiveSelf()) under->SetActive(false);
    }
};

// The screen a list screen's back button shows again.
class ReturnsTo final : public engine::Component {
public:
    engine::Handle<engine::Object> screen;
};

// `covered` is set after the component is added, so an OnEnable that ran during the adding would
// find an empty handle and hide nothing.
void Covers(engine::Object& screen, engine::Object& under) { screen.AddComponent<CoversWhileShown>().covered = under; }

// Captures a handle, so the returned function may outlive the screen; once that is gone, calling
// it does nothing.
std::function<void()> ShowAgain(engine::Object& under) {
    return [handle = engine::Handle<engine::Object>(under)] {
        if (engine::Object* live = handle.TryGet()) live->SetActive(true);
    };
}

}  // namespace

GearScreens BuildGearScreens(engine::Object& screens, GearManager& gear, core::GameManager& registry) {
    // Each template takes the parent and returns the new row's object. The element type on that
    // object must match what the manager asks for with GetComponent, or the row is dropped there.
    registry.prefabs.push_back(
        {std::string(core::GameManager::KEY_GEAR_ELEMENT1),
         [](engine::Object& parent) -> engine::Object& { return TypeRow(parent, "Categories", true); }});
    registry.prefabs.push_back(
        {std::string(core::GameManager::KEY_GEAR_ELEMENT2),
         [](engine::Object& parent) -> engine::Object& { return TypeRow(parent, "Levels", false); }});
    registry.prefabs.push_back({std::string(core::GameManager::KEY_GEAR_SPEC_ELEMENT), &LevelEntry});
    registry.prefabs.push_back({std::string(core::GameManager::KEY_GEAR_FORGED_ELEMENT), &OwnedRow});
    // The third field is the key getSpriteByType compares, so it has to equal the `type` of the
    // gear table's rows.
    for (const auto& [type, icon] : kSlots)
        gear.forgingIcons.push_back({std::string(icon), std::string(icon), std::string(type)});
    // Level colours from plain iron to gold; index = level.
    gear.levelViceColor = {{0.6f, 0.6f, 0.6f, 1.0f},  {0.75f, 0.75f, 0.75f, 1.0f}, {0.45f, 0.75f, 0.45f, 1.0f},
                           {0.4f, 0.6f, 0.95f, 1.0f}, {0.7f, 0.45f, 0.9f, 1.0f},   {0.95f, 0.75f, 0.3f, 1.0f}};
    gear.noGearForgedColor = {0.35f, 0.35f, 0.4f, 1.0f};

    GearScreens built;
    engine::Object& forge = ScreenRoot(screens, "Forge Screen");
    built.forge = forge;
    gear.gearCatagoryParent =
        ListScreen(forge, "Forge", "No gear to forge", [self = engine::Handle<engine::Object>(forge)] {
            // Back to the Forge building's screen it was opened from.
            engine::Object* root = self.TryGet();
            // ReturnsTo is looked up at the tap, not captured, because BuildForgePanel adds it
            // only after this callback has been made. Without it the back button just hides the
            // forge.
            const ReturnsTo* to = root != nullptr ? root->GetComponent<ReturnsTo>() : nullptr;
            if (engine::Object* screen = to != nullptr ? to->screen.TryGet() : nullptr) screen->SetActive(true);
        });
    engine::Object& categories = ScreenRoot(screens, "Gear Category Screen");
    gear.selectedGearCatagoryScreen = categories;
    gear.selectedGearCatagoryParent = ListScreen(categories, "Gear Categories", "No categories", ShowAgain(forge));
    engine::Object& levels = ScreenRoot(screens, "Gear Level Screen");
    gear.selectedGearTypeScreen = levels;
    const engine::Handle<GearManager> owner(gear);
    // The level rows are destroyed before the categories return, so the next visit starts from an
    // empty list.
    gear.selectedGearTypeParent = ListScreen(levels, "Gear Levels", "No levels", [owner, back = ShowAgain(categories)] {
        if (GearManager* live = owner.TryGet()) live->removeGearSpecs();
        back();
    });
    // Together with the link made in BuildForgePanel this forms a chain: levels hide categories,
    // categories hide the forge, the forge hides the building's screen. Each back button undoes
    // one step.
    Covers(categories, forge);
    Covers(levels, categories);
    engine::Object& owned = ScreenRoot(screens, "Owned Gear Screen");
    gear.forgedGearScreen = owned;
    // forgedGearScreenState(false) empties the list and hides the screen; ListScreen's own hide
    // afterwards changes nothing more.
    gear.forgedGearParent = ListScreen(owned, "Owned Gear", "No gear of this type", [owner] {
        if (GearManager* live = owner.TryGet()) live->forgedGearScreenState(false);
    });
    return built;
}

void BuildGearCabinet(engine::Object& slots, GearManager& gear) {
    const engine::Handle<GearManager> owner(gear);
    for (const auto& [type, icon] : kSlots) {
        // `kind` is the string that ties a slot to its gear: it is compared with stat_key both
        // when the slot is tapped and when refreshGear colours it. The callback keeps its own
        // copy, since this one ends with the loop pass.
        const std::string kind(type);
        engine::Button& button = kit::RoundButton(slots, kit::ButtonKind::Plain, icon, [owner, kind] {
            if (GearManager* live = owner.TryGet()) live->showForgedGears(kind);
        });
        engine::Object& slot = button.Owner();
        slot.SetName(kind);
        auto& cabinet = slot.AddComponent<GearCabinet>();
        cabinet.type = kind;
        // The level's colour tints the disc itself; the slot's own image is its touch area, kept clear.
        cabinet.cabinetImage = dynamic_cast<engine::Image*>(button.targetGraphic.TryGet());
        // The cross marks a slot with nothing worn; refreshGear switches it on and off.
        engine::Object& none = kit::IconTile(slot, icons::Cross, kit::TileColour::Ink, 48.0f);
        engine::RectOf(none).Place({1.0f, 0.0f}, glm::vec2(48.0f));
        none.SetName("No Gear Worn");
        cabinet.noGearEquipped = none;
        gear.cabinet.emplace_back(cabinet);
    }
}

void BuildForgePanel(engine::Object& panel, GearManager& gear, const GearScreens& screens) {
    engine::Object& timer = kit::Column(panel, 0.0f);
    timer.SetName("Forge Timer");
    gear.forgeBuildingPool->parent = timer;
    gear.forgeBuildingPool->rows["BuildingScreenTimerPrefab"] = [](engine::Object& parent) -> engine::Object& {
        // The time manager is looked up when a row is made, not when the panel is built. A
        // template must return an object, so a bare widget stands in when there is no manager or
        // no timer builder.
        const core::TimeManager* time = core::TimeManager::instance.TryGet();
        if (time == nullptr || !time->buildingScreenTimer) {
            return engine::MakeWidget(parent, "BuildingScreenTimerPrefab").Owner();
        }
        engine::Object& row = time->buildingScreenTimer(parent);
        ForgeTimerRow::AddOptions(row);
        return row;
    };
    kit::PrimaryButton(panel, "Forge Gear", [forge = screens.forge] {
        if (engine::Object* shown = forge.TryGet()) shown->SetActive(true);
    });
    // The building's screen steps aside while the forge is open, and comes back with its back button.
    engine::Object* forge = screens.forge.TryGet();
    engine::Object* canvas = forge != nullptr ? forge->Parent() : nullptr;
    // Climbs from the panel to the ancestor that shares the forge's parent. With canvas > building
    // screen > body > panel it stops at the building screen. It ends at null when the panel is not
    // under that parent, and then no link is made.
    engine::Object* buildingScreen = &panel;
    while (buildingScreen != nullptr && buildingScreen->Parent() != canvas) buildingScreen = buildingScreen->Parent();
    // If the forge is gone, `canvas` is null and the climb stops at the topmost object, so `forge`
    // has to be tested as well as the result.
    if (forge != nullptr && buildingScreen != nullptr) {
        Covers(*forge, *buildingScreen);
        forge->AddComponent<ReturnsTo>().screen = *buildingScreen;
    }
}

}  // namespace army
