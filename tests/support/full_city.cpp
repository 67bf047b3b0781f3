/*
 * Loads the running city through its building and timer managers, whose instances must exist by
 * then. Plots are filled first, because the timer loop reads the building placed on each plot.
 */
#include "support/full_city.h"

#include <string>

#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "core/timers/time_manager.h"

namespace support {

void FillTheCity() {
    city::BuildingManager& city = *city::BuildingManager::instance;
    for (const auto& [id, plot] : city.plotDataDic) {
        if (plot->isOccupied) continue;
        const bool rural = plot->plotElement->buildingTypeEnum == EnumData::BuildingType::Rural;
        const std::string building = rural ? "Farm" : "Barracks";
        city.UpdateBuildingPlotDataStructure(city.CreateBuildingObject(building), "full_" + id, id, building, 1);
    }
    core::TimeManager& timers = *core::TimeManager::instance;
    // Takes the plots in turn, as many rounds as needed. The round is part of the id, so a plot's
    // second timer starts with run_1_ where its first had run_0_.
    for (int round = 0; timers.timerDataDic.size() < 50; ++round) {
        for (const auto& [id, plot] : city.plotDataDic) {
            if (timers.timerDataDic.size() >= 50) break;
            timers.AddTimerMaster(city.GetBuildingTimerData(plot->placedBuildingInfo->building_id, 3600, 0,
                                                            "run_" + std::to_string(round) + "_" + id, id, 0, false));
        }
    }
}

}  // namespace support
