// The stronghold's troop upkeep, from the trained troops its panel asks for.
#include <gtest/gtest.h>

#include "army/support/army_fixture.h"
#include "city/stronghold/stronghold_manager_deux.h"

namespace {

using TroopUpkeepTest = army_test::ArmyTest;

// Feeds trained-troop answers straight to the stronghold manager and reads the total it keeps.
TEST_F(TroopUpkeepTest, TheArmyEatsItsCountTimesEachKindsUpkeep) {
    city::StrongholdManagerDeux* stronghold = city::StrongholdManagerDeux::instance.TryGet();
    ASSERT_NE(stronghold, nullptr);
    // 3,000,000,000 x 1 + 2,000,000,000 x 2 = 7,000,000,000. The first count and the second
    // product each exceed a signed 32-bit integer, so the steps before the sum need the wide type
    // too.
    stronghold->TotalTrainedTroopsResponce(army::AllTrainedTroopsData::parse(R"({"success":true,"data":[
        {"_id":"t1","troop_statistics_id":"infantry_peasants","total_trained_troops_count":3000000000,
         "troopstatisticsdata":{"troop_upkeep":1}},
        {"_id":"t2","troop_statistics_id":"calvary_commoners","total_trained_troops_count":2000000000,
         "troopstatisticsdata":{"troop_upkeep":2}}]})"));
    EXPECT_EQ(stronghold->totalUpkeepCost, 7'000'000'000) << "summed in 64 bits";
    // An empty answer replaces the old total instead of adding to it.
    stronghold->TotalTrainedTroopsResponce(army::AllTrainedTroopsData::parse(R"({"success":true,"data":[]})"));
    EXPECT_EQ(stronghold->totalUpkeepCost, 0);
}

}  // namespace
