/*
 * Builds the set-out screen from kit widgets and stores each part the manager later reads or
 * changes in the TroopAttackSetOut it is given. Control flows the other way through callbacks: the
 * buttons, switches and rally time field call the manager's methods, and the troop rows are made
 * through an object pool. The order of the calls is the order on the page, from the totals down to
 * the rally time panel. The callbacks refer to the manager, so it has to be alive whenever one of
 * them runs.
 */
#include "marches/set_out/set_out_screen_layout.h"

#include "army/troops/troop_panel_reference_holder.h"
#include "army/troops/troop_selector_row.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace marches {
namespace {

using kit::theme::kRowGap;
using kit::theme::kRowHeight;

// Two totals, one over the other, sharing the width with their neighbours; a total put away leaves its place
// at the foot empty.
engine::Object& TotalsColumn(engine::Object& totals) {
    engine::Object& column = kit::Column(totals, kRowGap);
    kit::ShareWidth(column);
    // Children gather at the top of the column, so when the upper total is hidden the lower one
    // moves up into its place.
    if (auto* stack = column.GetComponent<engine::VerticalLayoutGroup>()) {
        stack->childAlignment = engine::LayoutAlignment::UpperCenter;
    }
    return column;
}

// A switch with its words, sharing its line with the other.
engine::Toggle& Switch(engine::Object& line, const char* words, std::function<void(bool)> onChange) {
    engine::Toggle& toggle = kit::MakeToggle(line, words, false, std::move(onChange));
    toggle.Owner().SetName(words);  // a finger finds it by its words
    // The width is shared by the toggle's parent, not by the toggle itself; a toggle without a
    // parent is left as it is.
    if (engine::Object* row = toggle.Owner().Parent()) kit::ShareWidth(*row);
    return toggle;
}

// The rally's start: typed in seconds, over the shortest start the player's research allows.
void RallyTimePanel(engine::Object& column, TroopAttackSetOut& setOut) {
    // The height is the sum of what stands inside: the field, one info row, the padding above and
    // below, and a fixed allowance.
    engine::Object& panel = kit::Panel(column, kit::PanelKind::Parchment,
                                       kit::theme::kFieldHeight + kRowHeight + 2.0f * kit::theme::kRowPadding + 40.0f);
    // The panel's parent, when it has one, is the object that is named and later hidden, so
    // whatever surrounds the panel goes away with it.
    engine::Object& card = panel.Parent() != nullptr ? *panel.Parent() : panel;
    card.SetName("Rally Time");
    engine::Object& lines = kit::Column(panel, 8.0f);
    engine::InputField& field = kit::NumberField(lines, "Rally starts in (seconds)", "300");
    field.Owner().SetName("Rally Start Time");
    // The text is set before the listener is added, so filling the field here cannot reach
    // RallyTimeImputField.
    field.SetText(std::to_string(setOut.minRallyStartTime));
    field.onEndEdit.Add(setOut, [&setOut](const std::string& typed) { setOut.RallyTimeImputField(typed); });
    setOut.rallyStartTimeField = field;
    setOut.minRallyStartTimeText = kit::InfoRow(lines, icons::Time, "Shortest start", "300 sec").figure;
    setOut.inputRallyTimePanel = card;
    // Starts hidden, since only a rally needs a start time; the manager keeps the card to show it.
    card.SetActive(false);
}

}  // namespace

engine::Object& BuildSetOutScreen(engine::Object& canvasRoot, TroopAttackSetOut& setOut) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Set Out");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    kit::ScreenFrame screen =
        kit::FullScreen(root, "Set Out", engine::Bind(setOut, &TroopAttackSetOut::CloseAttackScreen));
    // OnMarchStarted checks whether this object is active before it closes the screen, so it must
    // be the same object that is shown and hidden.
    setOut.attackScreen = root;

    // One of the three shows, as the map's operation asks.
    engine::Object& footer = kit::Footer(screen);
    // All three buttons call the same SetOutTroops and pass nothing about themselves, so the kind
    // of march has to come from the manager's own state, not from the button pressed.
    engine::Button& setOutButton = kit::FooterButton(footer, kit::ButtonKind::Go, "Attack",
                                                     engine::Bind(setOut, &TroopAttackSetOut::SetOutTroops));
    setOutButton.Owner().SetName("SetOutTroops");
    setOut.setOutTroopsButton = setOutButton;
    // Found by the object name "Text" under the button, so this lookup depends on the name the kit
    // gives its label.
    setOut.setOutTroopsButtonText = setOutButton.Owner().FindComponentNamed<engine::Label>("Text");
    setOut.rallyOnOtherButton = kit::FooterButton(footer, kit::ButtonKind::Stop, "Rally",
                                                  engine::Bind(setOut, &TroopAttackSetOut::SetOutTroops));
    setOut.joinRallyButton = kit::FooterButton(footer, kit::ButtonKind::Go, "Join Rally",
                                               engine::Bind(setOut, &TroopAttackSetOut::SetOutTroops));

    engine::RectTransform& page = engine::MakeWidget(*screen.body, "Choices");
    page.Stretch(kit::theme::kScreenMargin, 24.0f, kit::theme::kScreenMargin, 24.0f);
    engine::Object& column = kit::Column(page.Owner(), kRowGap);

    // What the chosen troops carry and strike with, how long they march, and how much of the army goes.
    engine::Object& totals = kit::Row(column, 24.0f);
    // Room for exactly two info rows and the one gap between them, matching the two totals in each
    // column.
    kit::FixSize(totals, 2.0f * kRowHeight + kRowGap);
    // Stretches both columns to the full height of the row. This relies on kit::Row having put a
    // HorizontalLayoutGroup on the object.
    totals.GetComponent<engine::HorizontalLayoutGroup>()->childForceExpandHeight = true;
    engine::Object& left = TotalsColumn(totals);
    engine::Object& right = TotalsColumn(totals);
    setOut.totalStealingCapacityText = kit::InfoRow(left, icons::Items, "Load", "0").figure;
    setOut.totalAttackPowerText = kit::InfoRow(left, icons::Power, "Power", "0").figure;
    const kit::InfoRowParts time = kit::InfoRow(right, icons::Time, "March", "00:00");
    setOut.totalAttackTimeText = time.figure;
    // The row is kept besides its figure, so the march time can be hidden whole, with its icon and
    // caption.
    setOut.totalAttackTimeCell = time.row;
    setOut.percentSelected = kit::InfoRow(right, icons::MarchSize, "Share", "0%").figure;
    // Runs from 0 to 1, so it takes a fraction: a quarter of the army is 0.25 here, while the
    // figure above is written as a percentage.
    engine::Slider& share = kit::MakeSlider(column, "Share of the army", 0.0f, 1.0f, 0.0f);
    // A gauge of the rows' choice: the rows choose, so it takes no finger and has no knob.
    share.SetInteractable(false);
    // Found by name; a slider without a "HandleArea" is simply left alone.
    if (engine::Object* knob = share.Owner().Find("HandleArea")) knob->SetActive(false);
    setOut.troopCumulativeSlider = share;

    engine::Object& switches = kit::Row(column, 40.0f);
    kit::FixSize(switches, kit::theme::kTouchMinimum);
    setOut.heroToggler = Switch(switches, "Send hero", engine::Bind(setOut, &TroopAttackSetOut::setHeroToggler));
    setOut.selectAllToggler =
        Switch(switches, "Select all", engine::Bind(setOut, &TroopAttackSetOut::SelectMaxTroopsToogle));

    engine::RectTransform& listPlace = engine::MakeWidget(column, "Troops");
    // The list takes the height left over by the other parts of the column, so it shrinks when the
    // rally time panel is shown.
    listPlace.Owner().AddComponent<engine::LayoutElement>().flexibleHeight = 1.0f;
    const kit::ListParts list = kit::List(listPlace.Owner(), "No troops to send: train some at the barracks.", kRowGap);
    auto& pool = root.AddComponent<ui::ObjectPool>();
    // The entry pairs a name with the function that builds one troop row and the place the rows
    // go. Code that takes rows from the pool must use this same name.
    pool.Pool.push_back(
        {"TroopSelectionPrefab",
         [](engine::Object& parent) -> engine::Object& { return army::BuildTroopSelectorRow(parent).Owner(); }, 0,
         list.rows});
    setOut.attackTroopObjectPool = pool;

    RallyTimePanel(column, setOut);
    // Hidden last, once every part is built and bound; nothing here shows it again.
    root.SetActive(false);
    return root;
}

}  // namespace marches
