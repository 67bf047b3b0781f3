// The city at its fullest stays within its budget: a building on every plot and fifty constructions running.
#include <gtest/gtest.h>

#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "core/timers/time_manager.h"
#include "support/journey.h"

namespace {

class CityBudgetJourney : public support::Journey {};

TEST_F(CityBudgetJourney, EveryPlotBuiltAndFiftyTimersDrawInAHundredCallsAndAllocateNothingIdle) {
    player.Login("ally@varnholt.test", "varnholt");
    city::BuildingManager& city = *city::BuildingManager::instance;
    // A building on every empty plot, and a construction on every plot until fifty run.
    for (const auto& [id, plot] : city.plotDataDic) {
        if (plot->isOccupied) continue;
        const bool rural = plot->plotElement->buildingTypeEnum == EnumData::BuildingType::Rural;
        const std::string building = rural ? "Farm" : "Barracks";
        city.UpdateBuildingPlotDataStructure(city.CreateBuildingObject(building), "full_" + id, id, building, 1);
    }
    core::TimeManager& timers = *core::TimeManager::instance;
    for (int round = 0; timers.timerDataDic.size() < 50; ++round) {
        for (const auto& [id, plot] : city.plotDataDic) {
            if (timers.timerDataDic.size() >= 50) break;
            const std::string timer = "run_" + std::to_string(round) + "_" + id;
            timers.AddTimerMaster(
                city.GetBuildingTimerData(plot->placedBuildingInfo->building_id, 3600, 0, timer, id, 0, false));
        }
    }
    for (const auto& [id, plot] : city.plotDataDic) EXPECT_TRUE(plot->isOccupied) << id;
    player.Advance(std::chrono::seconds(2));
    player.Stats();
    const support::PlayerStats idle = player.Stats();
    EXPECT_EQ(timers.timerDataDic.size(), 50U);
    EXPECT_LE(idle.drawCalls, 100);
    EXPECT_EQ(idle.frameAllocations, 0);
}

}  // namespace
