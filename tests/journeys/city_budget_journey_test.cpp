// The city at its fullest stays within its budget: a building on every plot and fifty constructions running.
#include <gtest/gtest.h>

#include "city/buildings/building_manager.h"
#include "core/timers/time_manager.h"
#include "support/full_city.h"
#include "support/journey.h"

namespace {

class CityBudgetJourney : public support::Journey {};

TEST_F(CityBudgetJourney, EveryPlotBuiltAndFiftyTimersDrawInAHundredCallsAndAllocateNothingIdle) {
    player.Login("ally@varnholt.test", "varnholt");
    support::FillTheCity();
    city::BuildingManager& city = *city::BuildingManager::instance;
    core::TimeManager& timers = *core::TimeManager::instance;
    for (const auto& [id, plot] : city.plotDataDic) EXPECT_TRUE(plot->isOccupied) << id;
    player.Advance(std::chrono::seconds(2));
    player.Stats();
    const support::PlayerStats idle = player.Stats();
    EXPECT_EQ(timers.timerDataDic.size(), 50U);
    EXPECT_LE(idle.drawCalls, 100);
    EXPECT_EQ(idle.frameAllocations, 0);
}

}  // namespace
