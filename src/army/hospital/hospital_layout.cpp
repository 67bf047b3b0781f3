#include "army/hospital/hospital_layout.h"

#include "army/hospital/healing_cover.h"
#include "army/hospital/hospital_manager_deux.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"

namespace army {

void BuildHospitalPanel(engine::Object& panel, HospitalManagerDeux& hospital) {
    engine::Object& column = panel;  // the building screen gives each own panel as a column
    hospital.hospitalPanel = panel;
    kit::Heading(column, "Wounded");
    hospital.troopsSelectedToHealText = kit::InfoRow(column, icons::MarchSize, "Chosen to heal", "0 / 0").figure;
    hospital.selectAllToggle =
        kit::MakeToggle(column, "Select all", false, engine::Bind(hospital, &HospitalManagerDeux::selectAll));

    // The list and its buttons; while a healing runs its countdown row stands over them.
    engine::Object& body = kit::Column(column, 14.0f);
    body.SetName("Healing Body");
    kit::ListParts list = kit::List(body, "No wounded troops wait here.", 14.0f, 560.0f);
    hospital.woundedRowPool->parent = list.rows;

    engine::Object& costs = kit::Row(body, 14.0f);
    hospital.foodText = kit::InfoRow(costs, icons::Food, "", "0").figure;
    hospital.woodText = kit::InfoRow(costs, icons::Wood, "", "0").figure;
    hospital.stoneText = kit::InfoRow(costs, icons::Stone, "", "0").figure;
    engine::Object& costs2 = kit::Row(body, 14.0f);
    hospital.oreText = kit::InfoRow(costs2, icons::Ore, "", "0").figure;
    hospital.silverText = kit::InfoRow(costs2, icons::Silver, "", "0").figure;
    hospital.totalTimeToHealText = kit::InfoRow(costs2, icons::Time, "", "0").figure;
    hospital.goldText = kit::InfoRow(body, icons::Gold, "Gold for an instant healing", "0").figure;

    engine::Object& buttons = kit::Row(body);
    engine::Button& instant =
        kit::SpendGoldButton(buttons, "0", engine::Bind(hospital, &HospitalManagerDeux::InstantHealButton), "Instant");
    hospital.instantHealButton = instant;
    hospital.instantGoldText = instant.Owner().FindComponentNamed<engine::Label>("Amount");
    hospital.healButton = kit::PrimaryButton(buttons, "Heal", engine::Bind(hospital, &HospitalManagerDeux::HealButton));

    // The running healing's row, from the timer engine's own row for a building screen. It covers the list
    // and the buttons, whose rows stay from the last list until the healing ends.
    engine::RectTransform& cover = engine::MakeWidget(body, "Healing Cover");
    cover.Owner().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    cover.Stretch();
    engine::Object& timer = kit::Column(kit::Panel(cover.Owner(), kit::PanelKind::Parchment), 0.0f, 40.0f);
    timer.SetName("Healing Timer");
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
