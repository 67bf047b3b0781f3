// What the timer engine reaches of the city: the plots' flags and parts, the plots' timer lists, the open
// building screen's buttons, the cancel of a construction, and the builder of a construction timer.

#include "city/buildings/building_manager.h"
#include "city/buildings/level_holders.h"
#include "city/buildings/plot_element_3d.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rebuild.h"
#include "engine/scene/object.h"

namespace city {
namespace {

BuildingManager* City() { return BuildingManager::instance.TryGet(); }

PlotDataRef Plot(const std::string& plot) {
    BuildingManager* city = City();
    return city != nullptr ? city->FindPlot(plot) : nullptr;
}

}  // namespace

void BuildingManager::InstallTimerHooks() {
    core::TimerHooks& hooks = core::TimeManager::hooks();
    hooks.findPlot = [](const std::string& plot) -> std::optional<core::TimerPlotParts> {
        const PlotDataRef found = Plot(plot);
        if (found == nullptr) return std::nullopt;
        core::TimerPlotParts parts;
        if (const PlotElement3D* element = found->plotElement.TryGet()) {
            parts.constructionAnimationGO = element->constructionAnimationGO;
        }
        if (found->placedBuildingInfo) {
            if (engine::Object* building = found->placedBuildingInfo->buildingGO.TryGet()) {
                if (const auto* holders = building->GetComponent<LevelHolders>()) {
                    parts.levelBg = holders->levelBg;
                    parts.levelCircleIndicator = holders->levelCircleIndicator;
                }
            }
        }
        return parts;
    };
    hooks.setUnderConstruction = [](const std::string& plot, bool on) {
        if (const PlotDataRef found = Plot(plot)) found->isUnderConstruction = on;
    };
    hooks.setCurrentlyProductive = [](const std::string& plot, bool on) {
        if (const PlotDataRef found = Plot(plot)) found->isCurrentlyProductive = on;
    };
    hooks.plotToTimerDic = []() -> core::PlotTimerLists* {
        BuildingManager* city = City();
        return city != nullptr ? &city->plotToTimerDic : nullptr;
    };
    hooks.isSelectedPlot = [](const std::string& plot) {
        BuildingManager* city = City();
        return city != nullptr && city->currentlySelected_plot_data != nullptr &&
               city->currentlySelected_plot_data->PlotId() == plot;
    };
    // A timer of the selected plot ended: the buttons follow the building's own rules again, so the wall stays
    // standing and a finished building offers no upgrade.
    hooks.enableSelectedPlotButtons = [] {
        if (BuildingManager* city = City()) city->SetModifierButtons();
    };
    hooks.CancelBuildingUpgradation = [](const std::string& plot) {
        if (BuildingManager* city = City()) city->CancelBuildingUpgradation(city->FindPlot(plot));
    };
    core::TimeManager::builders().GetBuildingTimerData =
        [](const core::TimerRebuild& rebuild) -> std::shared_ptr<core::TimerDataUnit> {
        BuildingManager* city = City();
        if (city == nullptr) return nullptr;
        return city->GetBuildingTimerData(rebuild.buildingID, rebuild.totalTime, rebuild.executionTime,
                                          rebuild.timerDicID, rebuild.plot_id, rebuild._received_help_count,
                                          rebuild.is_helped);
    };
}

}  // namespace city
