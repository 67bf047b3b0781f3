#include "army/hospital/hospital_layout.h"

#include "army/hospital/healing_cover.h"
#include "army/hospital/hospital_manager_deux.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace army {

namespace {

constexpr float kListHeight = 310.0f;  // one whole row, with room for the buttons on a short phone; more scroll
constexpr float kCostsHeight = 116.0f;
constexpr float kCostIcon = 44.0f;
constexpr float kCostFigure = 48.0f;
constexpr float kTimerRowHeight = 150.0f;  // the timer engine's row for a building screen

// One cost of the selection: its icon over its figure, so that six share one ink strip and a figure of seven
// characters still fits its cell.
engine::Label& CostCell(engine::Object& cells, std::string_view icon) {
    engine::RectTransform& cell = engine::MakeWidget(cells, std::string(icon));
    kit::ShareWidth(cell.Owner());
    engine::Image& mark = kit::IconImage(cell.Owner(), icon, kCostIcon);
    engine::RectOf(mark.Owner()).Place({0.5f, 1.0f}, glm::vec2(kCostIcon));
    engine::RectTransform& figure = engine::MakeWidget(cell.Owner(), "Figure");
    figure.anchorMin = {0.0f, 0.0f};
    figure.anchorMax = {1.0f, 0.0f};
    figure.pivot = {0.5f, 0.0f};
    figure.sizeDelta = {0.0f, kCostFigure};
    return kit::Text(figure.Owner(), "0", kit::theme::text::kResourceFigure, engine::HorizontalAlign::Center);
}

}  // namespace

void BuildHospitalPanel(engine::Object& panel, HospitalManagerDeux& hospital) {
    engine::Object& column = panel;  // the building screen gives each own panel as a column
    hospital.hospitalPanel = panel;
    // How many are chosen beside the switch that chooses them all, on one line, so that a whole row of the
    // list fits above the costs and buttons.
    engine::Object& top = kit::Row(column, 24.0f);
    kit::FixSize(top, kit::theme::kTouchMinimum);
    top.GetComponent<engine::HorizontalLayoutGroup>()->childForceExpandHeight = true;
    hospital.troopsSelectedToHealText = kit::InfoRow(top, icons::MarchSize, "To heal", "0 / 0").figure;

    // The list and its buttons; while a healing runs its countdown row stands over them.
    engine::Object& body = kit::Column(column, 14.0f);
    body.SetName("Healing Body");
    hospital.selectAllToggle =
        kit::MakeToggle(top, "Select all", false, engine::Bind(hospital, &HospitalManagerDeux::selectAll));
    hospital.selectAllToggle->Owner().SetName("Select all");  // the switch goes by its line's words
    kit::ListParts list = kit::List(body, "No wounded troops wait here.", kit::theme::kRowGap, kListHeight);
    hospital.woundedRowPool->parent = list.rows;

    engine::Object& strip = kit::Panel(body, kit::PanelKind::Ink, kCostsHeight);
    engine::RectTransform& cellsRect = engine::MakeWidget(strip, "Costs");
    cellsRect.Stretch(0.0f, -12.0f, 0.0f, -12.0f);  // into the strip's padding, inside its rim
    auto& line = cellsRect.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    line.spacing = 0.0f;
    line.childForceExpandWidth = line.childForceExpandHeight = true;
    engine::Object& cells = cellsRect.Owner();
    hospital.foodText = CostCell(cells, icons::Food);
    hospital.woodText = CostCell(cells, icons::Wood);
    hospital.stoneText = CostCell(cells, icons::Stone);
    hospital.oreText = CostCell(cells, icons::Ore);
    hospital.silverText = CostCell(cells, icons::Silver);
    hospital.totalTimeToHealText = CostCell(cells, icons::Time);

    engine::Object& buttons = kit::Row(body);
    engine::Button& instant =
        kit::SpendGoldButton(buttons, "0", engine::Bind(hospital, &HospitalManagerDeux::InstantHealButton), "Instant");
    hospital.instantHealButton = instant;
    // The gold sum shows on the Instant button; both of the hospital's gold texts are that price.
    hospital.instantGoldText = instant.Owner().FindComponentNamed<engine::Label>("Amount");
    hospital.goldText = hospital.instantGoldText;
    hospital.healButton = kit::PrimaryButton(buttons, "Heal", engine::Bind(hospital, &HospitalManagerDeux::HealButton));

    // The running healing's row, from the timer engine's own row for a building screen. It covers the list
    // and the buttons, whose rows stay from the last list until the healing ends.
    engine::RectTransform& cover = engine::MakeWidget(body, "Healing Cover");
    cover.Owner().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    cover.Stretch();
    engine::Object& inside = kit::Column(kit::Panel(cover.Owner(), kit::PanelKind::Parchment), 24.0f, 40.0f);
    engine::Object& timer = kit::Column(inside, 0.0f);
    timer.SetName("Healing Timer");
    kit::FixSize(timer, kTimerRowHeight);
    kit::Text(kit::Block(inside, "Healing Note", {0.0f, 2.0f * kit::theme::kRowHeight}).Owner(),
              "The healed troops rejoin your army when the time is up.", kit::theme::text::kBody,
              engine::HorizontalAlign::Center);
    hospital.hospitalPool->parent = timer;
    auto& follow = body.AddComponent<HealingCover>();
    follow.cover = cover.Owner();
    follow.rows = timer;
    cover.Owner().SetActive(false);
    hospital.hospitalPool->rows["BuildingScreenTimerPrefab"] = [](engine::Object& parent) -> engine::Object& {
        const core::TimeManager* time = core::TimeManager::instance.TryGet();
        if (time != nullptr && time->buildingScreenTimer) return time->buildingScreenTimer(parent);
        return engine::MakeWidget(parent, "BuildingScreenTimerPrefab").Owner();
    };
}

}  // namespace army
