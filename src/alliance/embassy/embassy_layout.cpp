/*
 * Builds the embassy's widgets in code and hands the manager handles to the parts it works with:
 * labels, row containers, buttons and screen roots. BuildEmbassyRows has to run first, because it
 * creates the pool that the lists screen and the building's panel look up. Each of those two then
 * ties a kind of pooled row to its own list, while the reinforce screen registers its troop rows
 * in the hub's pool instead. Both full screens start hidden and are hidden again on closing, not
 * destroyed. Clicks reach the manager and the rows through handles, so a callback that outlives
 * its target does nothing.
 */
#include "alliance/embassy/embassy_layout.h"

#include <array>
#include <memory>
#include <string>

#include "alliance/embassy/embassy_api.h"
#include "alliance/embassy/embassy_manager_deux.h"
#include "alliance/embassy/embassy_pref.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "army/troops/troop_selector_row.h"
#include "city/screens/building_benefits_script.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace alliance {
namespace {

namespace text = kit::theme::text;
// Used for the button and for the space the words leave free, so the two stay in step.
constexpr float kActionWidth = 240.0f;
constexpr float kBenefitLevel = 200.0f;

using Embassy = engine::Handle<EmbassyManagerDeux>;

// Runs a manager method from a click, or nothing if the manager is gone by then.
void Call(const Embassy& embassy, void (EmbassyManagerDeux::*action)()) {
    if (EmbassyManagerDeux* shown = embassy.TryGet()) (shown->*action)();
}

// A reinforcement: the other party and the count on the left, its button on the right.
engine::Object& ReinforcementRow(engine::Object& parent) {
    // Panel gives back the inner surface, so the row itself is its parent. The name, the component
    // and the returned object must belong to that outer one, while the contents go inside the
    // panel.
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Parchment, 170.0f);
    engine::Object& row = *panel.Parent();
    row.SetName(std::string(engine::NameOf(EnumData::EmbassyPool::EmbassyPrefab)));
    auto& pref = row.AddComponent<EmbassyPref>();
    const engine::Handle<EmbassyPref> handle(pref);
    engine::RectTransform& words = engine::MakeWidget(panel, "Words");
    // The right inset is the button's 240 units plus a gap of 20, so long names don't run under
    // the button.
    words.Stretch(0.0f, 0.0f, kActionWidth + 20.0f, 0.0f);
    engine::Object& column = kit::Column(words.Owner(), 4.0f);
    engine::RectTransform& name = kit::Block(column, "Name", {0.0f, 56.0f});
    pref.userNameText = kit::Text(name.Owner(), "", text::kName);
    engine::RectTransform& count = kit::Block(column, "Count", {0.0f, 56.0f});
    pref.totalTroopCountText = kit::Text(count.Owner(), "", text::kFigure);
    engine::RectTransform& place = engine::MakeWidget(panel, "Action");
    place.Place({1.0f, 0.5f}, {kActionWidth, kit::theme::kButtonHeight});
    engine::Button& button = kit::MakeButton(
        place.Owner(), kit::ButtonKind::Stop, "Recall",
        [handle] {
            if (EmbassyPref* shown = handle.TryGet()) shown->SendOrRecallTroop();
        },
        kActionWidth);
    engine::RectOf(button.Owner()).Stretch();
    // Found by name, so this depends on the kit calling a button's label "Text". The caption
    // "Recall" is only the starting one; the handle lets it be changed per row.
    pref.actionText = button.Owner().FindComponentNamed<engine::Label>("Text");
    // This is the place around the button, not the button itself.
    pref.actionButton = place.Owner();
    return row;
}

// Builder for the benefit rows: a fixed column for the level on the left, and the benefit's text
// in the width that remains. Both labels start empty and are reached through the script.
engine::Object& BenefitRow(engine::Object& parent) {
    engine::RectTransform& row =
        kit::Block(parent, std::string(engine::NameOf(EnumData::EmbassyPool::BuildingBenefitsPrefab)),
                   {0.0f, kit::theme::kRowHeight});
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& script = row.Owner().AddComponent<city::BuildingBenefitsScript>();
    engine::RectTransform& level = engine::MakeWidget(row.Owner(), "Level");
    // The anchors span the row's height at its left edge, so a sizeDelta of 0 in y means full
    // height, while x is a plain width of 200.
    level.anchorMin = {0.0f, 0.0f};
    level.anchorMax = {0.0f, 1.0f};
    level.pivot = {0.0f, 0.5f};
    level.sizeDelta = {kBenefitLevel, 0.0f};
    level.anchoredPosition = {kit::theme::kRowPadding, 0.0f};
    script.levelText = kit::Text(level.Owner(), "", text::kFigure);
    engine::RectTransform& words = engine::MakeWidget(row.Owner(), "Benefit");
    words.Stretch(kit::theme::kRowPadding + kBenefitLevel + 16.0f, 0.0f, kit::theme::kRowPadding, 0.0f);
    script.benefitsText = kit::Text(words.Owner(), "", text::kRow);
    return row.Owner();
}

engine::Object& Holder(engine::Object& canvasRoot, const char* name) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, name);
    holder.Stretch();
    return holder.Owner();
}

// The closure holds a handle, not a reference, since the screen's close button keeps it for later.
std::function<void()> Hide(engine::Object& root) {
    const engine::Handle<engine::Object> self(root);
    return [self] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    };
}

}  // namespace

void BuildEmbassyListsScreen(engine::Object& canvasRoot, EmbassyManagerDeux& embassy) {
    engine::Object& root = Holder(canvasRoot, "Embassy Troops");
    kit::ScreenFrame screen = kit::FullScreen(root, "Embassy", Hide(root));
    // The tabs first: the lists go in the room below them.
    auto places = std::make_shared<std::array<engine::Handle<engine::Object>, 2>>();
    // The tab bar needs this callback before the lists exist. The copies share one array through
    // the shared pointer, so they see the handles filled in further down; until then the null test
    // skips them.
    const auto show = [places](int tab) {
        for (int i = 0; i < 2; ++i) {
            if (engine::Object* list = (*places)[static_cast<std::size_t>(i)].TryGet()) list->SetActive(tab == i);
        }
    };
    kit::TabBar& tabs = kit::ScreenTabs(screen, {"Sent", "Received"}, show);
    const float margin = kit::theme::kScreenMargin / 2.0f;
    engine::RectTransform& sentPlace = engine::MakeWidget(*screen.body, "Sent");
    sentPlace.Stretch(margin, margin, margin, margin);
    kit::ListParts sent =
        kit::List(sentPlace.Owner(), "You have sent no troops to hold a member's castle.", kit::theme::kRowGap);
    engine::RectTransform& receivedPlace = engine::MakeWidget(*screen.body, "Received");
    receivedPlace.Stretch(margin, margin, margin, margin);
    kit::ListParts received =
        kit::List(receivedPlace.Owner(), "No member's troops stand in your castle.", kit::theme::kRowGap);
    (*places)[0] = sentPlace.Owner();
    (*places)[1] = receivedPlace.Owner();
    const engine::Handle<kit::TabBar> tabHandle(tabs);
    // Lets the manager open the screen on a chosen tab, 0 for Sent and 1 for Received. The lists
    // are switched here directly as well, so they follow even if the bar is gone.
    embassy.showTab = [tabHandle, show](int tab) {
        if (kit::TabBar* bar = tabHandle.TryGet()) bar->Select(tab);
        show(tab);
    };
    // Leaves Sent showing and Received hidden before the first opening.
    show(0);
    embassy.recallBackTransform = sent.rows;
    embassy.sendBackTransform = received.rows;
    embassy.embassyScreen = root;
    // If BuildEmbassyRows hasn't run there is no pool, and the reinforcement row isn't registered.
    // The sent list is the parent given here, though the received list is handed to the manager as
    // well.
    if (ui::ObjectPool* pool = embassy.embassyPool.TryGet())
        pool->Pool.push_back(
            {std::string(engine::NameOf(EnumData::EmbassyPool::EmbassyPrefab)), ReinforcementRow, 0, sent.rows});
    root.SetActive(false);
}

engine::Object& BuildReinforceScreen(engine::Object& canvasRoot, EmbassyManagerDeux& embassy, ui::ObjectPool& hubPool,
                                     std::function<void()> onBack) {
    engine::Object& root = Holder(canvasRoot, "Reinforce");
    // The screen hides first and only then calls onBack, so whatever the caller opens next isn't
    // covered by it. An empty onBack is allowed.
    kit::ScreenFrame screen = kit::FullScreen(root, "Reinforce", [hide = Hide(root), onBack = std::move(onBack)] {
        hide();
        if (onBack) onBack();
    });
    engine::RectTransform& head = engine::MakeWidget(*screen.body, "Totals");
    head.anchorMin = {0.0f, 1.0f};
    head.anchorMax = {1.0f, 1.0f};
    head.pivot = {0.5f, 1.0f};
    // With anchors at both sides, the negative width trims one screen margin from each. The strip
    // starts 20 units below the top and ends at 350, so the list's inset of 370 leaves a gap of
    // 20.
    head.sizeDelta = {-2.0f * kit::theme::kScreenMargin, 330.0f};
    head.anchoredPosition = {0.0f, -20.0f};
    engine::Object& column = kit::Column(head.Owner(), kit::theme::kRowGap);
    embassy.troopTimeText = kit::InfoRow(column, icons::Time, "Travel time").figure;
    embassy.totalTroopCountText = kit::InfoRow(column, icons::MarchSize, "Troops chosen").figure;
    embassy.capacityText = kit::InfoRow(column, icons::Alliance, "Their embassy houses").figure;
    engine::RectTransform& rows = engine::MakeWidget(*screen.body, "Rows");
    rows.Stretch(kit::theme::kScreenMargin / 2.0f, 20.0f, kit::theme::kScreenMargin / 2.0f, 370.0f);
    kit::ListParts list = kit::List(rows.Owner(), "You have no troops at home to send.", kit::theme::kRowGap);
    embassy.troopRows = list.rows;
    // The pool wants an object, while the army's builder returns something that belongs to one,
    // hence the small wrapper around Owner.
    hubPool.Pool.push_back(
        {std::string(EnumData::kTroopSelectionPrefab),
         [](engine::Object& parent) -> engine::Object& { return army::BuildTroopSelectorRow(parent).Owner(); }, 0,
         list.rows});
    engine::Object& footer = kit::Footer(screen);
    const Embassy owner(embassy);
    embassy.sendTroopsButton = kit::FooterButton(footer, kit::ButtonKind::Go, "Send Troops",
                                                 [owner] { Call(owner, &EmbassyManagerDeux::DonateTroops); });
    embassy.donationScreen = root;
    root.SetActive(false);
    return root;
}

// The benefit row is registered without a parent, because its list doesn't exist until
// BuildEmbassyPanel makes it.
void BuildEmbassyRows(engine::Object& canvasRoot, EmbassyManagerDeux& embassy) {
    auto& pool = canvasRoot.AddChild("Embassy Rows").AddComponent<ui::ObjectPool>();
    embassy.embassyPool = pool;
    pool.Pool.push_back(
        {std::string(engine::NameOf(EnumData::EmbassyPool::BuildingBenefitsPrefab)), BenefitRow, 0, {}});
}

void BuildEmbassyPanel(engine::Object& panel, EmbassyManagerDeux& embassy, std::function<void()> reinforce) {
    const Embassy owner(embassy);
    engine::Object& buttons = kit::Row(panel, kit::theme::kGap);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    kit::PlainButton(buttons, "Reinforcements", [owner] { Call(owner, &EmbassyManagerDeux::OpenEmbassyScreen); });
    kit::PrimaryButton(buttons, "Reinforce", std::move(reinforce));
    kit::Heading(panel, "Benefits");
    kit::ListParts list = kit::List(panel, "The embassy's levels are not known yet.", kit::theme::kRowGap, 620.0f);
    ui::ObjectPool* pool = embassy.embassyPool.TryGet();
    // The buttons and the empty list are already in place by now; without a pool only the link to
    // the rows is left out.
    if (pool == nullptr) return;
    // The unit is looked up by name and pointed at this panel's list, so building the panel again
    // moves later rows to the newest list.
    for (ui::PoolUnit& unit : pool->Pool) {
        if (unit.name == engine::NameOf(EnumData::EmbassyPool::BuildingBenefitsPrefab)) unit.parent = list.rows;
    }
}

}  // namespace alliance
