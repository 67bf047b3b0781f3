/*
 * Fills the storehouse panel from the table row of the plot's level and keeps the capacity that
 * applies without a storehouse. `Awake` takes that default from the login data; `SetModPanelText`
 * reads up to three parameters of the row, raises each by research and writes it to its labels.
 */
#include "city/production/store_house_manager_deux.h"

#include "city/buildings/building_manager.h"
#include "city/production/producer_panel.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/widgets/label.h"
#include "progression/research/research_manager.h"
#include "ui/text/shn_converter.h"

namespace city {
namespace {

using Lesson = EnumData::ResearchLesson;

// Drops the fraction before shortening, so 1234.9 is shown as 1234 would be. Labels that are not
// there are skipped.
void Show(std::initializer_list<engine::Handle<engine::Label>> labels, double value) {
    const std::string text = ui::SHNConverter::GetShorthandNotation(static_cast<std::int64_t>(value));
    for (const auto& label : labels) {
        if (engine::Label* shown = label.TryGet()) shown->SetText(text);
    }
}

}  // namespace

// The base call publishes `instance`. The default is read just once, here; if the dashboard
// manager does not exist yet, it stays 0.
void StoreHouseManagerDeux::Awake() {
    RegistryManager<StoreHouseManagerDeux>::Awake();
    if (const core::DashboardManager* pipeline = core::DashboardManager::existing()) {
        baseCapacityValue = pipeline->dashBoardInfo.default_resource_capacity;
    }
}

void StoreHouseManagerDeux::SetModPanelText(const std::string& plot_id) {
    if (plotToLevelDic.contains(plot_id)) engine::LogError("Calculate Resource Capacity and Protection: {}", plot_id);
    const BuildingInfoDataRarid* row = PanelRow(*this, "Storehouse", plot_id);
    // `PanelRow` has already logged the reason, and the labels keep their earlier text.
    if (row == nullptr) return;
    // The function's enum value is the index into the row's parameter list. A list that is too
    // short costs only the figure concerned: it is logged, and the other figures are still
    // written.
    const auto param = [&](EnumData::StorehouseFunctions function) -> std::optional<double> {
        const auto index = static_cast<std::size_t>(function);
        if (index < row->modParamList.size()) return row->modParamList[index].value;
        engine::LogError("Storehouse: level {} has no parameter {}", row->nextLevel, index);
        return std::nullopt;
    };
    // Without a research manager the panel shows the plain table values.
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    const auto raised = [&](const std::vector<Lesson>& lessons, double value) {
        return research != nullptr ? research->GetModifiedEffectedValue(
                                         static_cast<int>(EnumData::VIPLevelBenefits::NONE), lessons, value, true)
                                   : value;
    };
    // One limit serves all five resources, raised by two lessons.
    if (const auto capacity = param(EnumData::StorehouseFunctions::ResourceCapacityLimit)) {
        Show({silverCapacityText, foodCapacityText, oreCapacityText, woodCapacityText, stoneCapacityText},
             raised({Lesson::RESOURCE_CAPACITY_LEVEL_INCREASE, Lesson::STOREHOUSE_CAPACITY_INCREASE}, *capacity));
    }
    // Silver is left out because it has a limit of its own below, raised by the same lesson.
    if (const auto protection = param(EnumData::StorehouseFunctions::ResourceProtectionLimit)) {
        Show({foodProtectionText, oreProtectionText, woodProtectionText, stoneProtectionText},
             raised({Lesson::STOREHOUSE_PROTECTION_CAPACITY_INCREASE}, *protection));
    }
    if (const auto silver = param(EnumData::StorehouseFunctions::SilverProtectionLimit)) {
        Show({silverProtectionText}, raised({Lesson::STOREHOUSE_PROTECTION_CAPACITY_INCREASE}, *silver));
    }
}

}  // namespace city
