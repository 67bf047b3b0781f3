// The static table, the plot lookups and the level registries.

#include <gtest/gtest.h>

#include "city/registries/level_registry.h"
#include "city/support/city_fixture.h"

namespace city_test {
namespace {

using B = EnumData::Buildings;

// Checks the answers a city gives from its data: which table row describes a building at a level,
// what stands on a plot, and how high a building has got. The CityTest cases share the fixture's
// city, and those that need buildings call Place first, because the lookups read the state it
// leaves. Levels are asked for by two routes, which differ for an absent building: the requirement
// lookup gives 0 for Academy, the registry lookup -1 for Mine. The last case drives a bare
// registry with no city.
TEST_F(CityTest, TheFirstRowOfAPairWinsAndBuildingsAtOneLevelAreKeptApart) {
    city::BuildingDefaultData file;
    city::BuildingDefaultUnitData farm{"Farm", "", "", "Multiple", "", {Level(0), Level(1)}};
    // Repeats level 1 of Farm with a time of 999. The lookup below still gives 100, so a repeated
    // pair of building and level does not overwrite the earlier row.
    city::BuildingLevelSpecific again = Level(1);
    again.time = 999;
    farm.level_specifics.push_back(again);
    city::BuildingDefaultUnitData mine{"Mine", "", "", "Multiple", "", {Level(0), Level(1)}};
    file.data = {farm, mine};
    // Emptied first, so the count of 4 covers this data alone: Farm and Mine, each at levels 0 and
    // 1.
    city->buildingInfoDicRarid.clear();
    city->BuildTable(file);

    EXPECT_EQ(city->buildingInfoDicRarid.size(), 4U);
    ASSERT_NE(city->GetBuildingInfoFromLevelAndBuildingID(1, "Farm"), nullptr);
    EXPECT_EQ(city->GetBuildingInfoFromLevelAndBuildingID(1, "Farm")->buildTime, 100);
    ASSERT_NE(city->GetBuildingInfoFromLevelAndBuildingID(0, "Mine"), nullptr);
    EXPECT_EQ(city->GetBuildingInfoFromLevelAndBuildingID(0, "Mine")->buildingName, "Mine");
}

TEST_F(CityTest, ARowCarriesItsLevelEntryAndTheTableEndsAtTheLastLevel) {
    const city::BuildingInfoDataRarid* row = city->GetBuildingInfoFromLevelAndBuildingID(2, "Academy");
    ASSERT_NE(row, nullptr);
    // nextLevel holds the level the row was looked up by: 2 here, not 3.
    EXPECT_EQ(row->nextLevel, 2);
    EXPECT_EQ(row->buildTime, 200);
    EXPECT_EQ(row->foodReq, 200);
    EXPECT_EQ(row->freeTime, 30);
    EXPECT_EQ(row->occurance, "Single");
    ASSERT_EQ(row->modParamList.size(), 2U);
    EXPECT_EQ(row->modParamList[1].value, 4);
    EXPECT_EQ(city->MaxLevelOfBuilding("Academy"), 3);
    // Past the top level the answer is null, not the last row, so a caller has to test the
    // pointer.
    EXPECT_EQ(city->GetBuildingInfoFromLevelAndBuildingID(4, "Academy"), nullptr);
}

TEST_F(CityTest, ANewBuildingAtLevelZeroCountsAsPresentButMeetsNoRequirement) {
    Place({Record("b1", "Farm", "rural_1", 0, 1, 100, 0), Record("b2", "Farm", "rural_2", 2)});
    EXPECT_EQ(city->GetPlotIDListForBuildingID("Farm"), (std::vector<std::string>{"rural_1", "rural_2"}));
    EXPECT_TRUE(city->IsBuildingAvailable(B::Farm));
    EXPECT_FALSE(city->IsBuildingAvailable(B::Mine));
    // The higher of the two farms, 0 and 2, counts. A requirement of 2 is met at equality, and 3
    // is not.
    EXPECT_EQ(city->MaxLevelPresentOfRequiredBuilding("Farm"), 2);
    EXPECT_TRUE(city->IsBuildingRequirementMet(2, "Farm"));
    EXPECT_FALSE(city->IsBuildingRequirementMet(3, "Farm"));

    Place({});
    EXPECT_EQ(city->MaxLevelPresentOfRequiredBuilding("Academy"), 0);
    EXPECT_EQ(city->GetBuildingLevelFromPlotID("rural_1"), 0);
    // An unknown plot also answers 0, the same as an empty one, so 0 alone does not tell the two
    // apart.
    EXPECT_EQ(city->GetBuildingLevelFromPlotID("nowhere"), 0);
    EXPECT_EQ(city->GetBuildingWorldGameObjectFromPlotID("urban_1"), nullptr);
    // The empty placement reset the levels, yet the object made earlier for rural_2 is still
    // found.
    EXPECT_NE(city->GetBuildingWorldGameObjectFromPlotID("rural_2"), nullptr);
}

TEST_F(CityTest, TheStartUpPlacementRegistersLevelsPlacesObjectsAndRestoresConstructions) {
    Place({Record("s1", "Stronghold", "special_1", 2), Record("a1", "Academy", "urban_1", 0, 1, 300, 100),
           Record("x1", "Farm", "no_such_plot", 1), Record("q1", "Dragon", "urban_2", 1)});
    EXPECT_EQ(LevelLabel("special_1"), 2);
    EXPECT_EQ(city->GetMaximumLevelForBuilding("Stronghold"), 2);
    EXPECT_EQ(city->GetMaximumLevelForBuilding("Academy"), 0);
    EXPECT_EQ(city->GetMaximumLevelForBuilding("Farm"), 1);  // registered, though its plot is not in the scene
    EXPECT_EQ(city->GetMaximumLevelForBuilding("Mine"), -1);
    // Graveyard has no plot dictionary, as the null below shows, and answers 0 where the absent
    // Mine answers -1.
    EXPECT_EQ(city->GetMaximumLevelForBuilding("Graveyard"), 0);
    // Compares addresses: the caller gets the manager's own dictionary, not a copy.
    EXPECT_EQ(city->plot_TO_levelDic(B::Stronghold), &city::StrongholdManagerDeux::instance->plotToLevelDic);
    EXPECT_EQ(city->plot_TO_levelDic(B::Graveyard), nullptr);
    // The Dragon record names this plot but leaves it free.
    EXPECT_FALSE(city->FindPlot("urban_2")->isOccupied);

    ASSERT_TRUE(timers->ContainsTimerID("a1"));
    EXPECT_TRUE(city->FindPlot("urban_1")->isUnderConstruction);
    EXPECT_TRUE(timers->Find("a1")->isBuildingTimer);
    // The record's 300 and 100 come back as 200 still to run.
    EXPECT_EQ(timers->Find("a1")->timeDuration - timers->Find("a1")->executedTime, 200);
}

TEST_F(CityTest, AnUpgradeKeepsThePlotsBuildingObject) {
    Place({Record("a1", "Academy", "urban_1", 1)});
    engine::Object* standing = city->GetBuildingWorldGameObjectFromPlotID("urban_1");
    engine::Object* second = city->CreateBuildingObject("Academy");
    city->UpdateBuildingPlotDataStructure(second, "a1", "urban_1", "Academy", 2);
    EXPECT_EQ(city->GetBuildingWorldGameObjectFromPlotID("urban_1"), standing);
    EXPECT_EQ(LevelLabel("urban_1"), 2);
    EXPECT_EQ(city->FindPlot("urban_1")->placedBuildingInfo->currentLevelOfBuilding, 2);
}

TEST_F(CityTest, TimerListsOfAPlotAreNoneWithoutTimersAndEmptyWithoutAnId) {
    EXPECT_FALSE(city->GetTimerIdRunningOnPlot("urban_1").has_value());
    // An empty id gives a list with nothing in it, while a plot without timers gives no list at
    // all.
    ASSERT_TRUE(city->GetTimerIdRunningOnPlot("").has_value());
    EXPECT_TRUE(city->GetTimerIdRunningOnPlot("")->empty());
    city->plotToTimerDic.Add("urban_1", "t1");
    EXPECT_EQ(city->GetTimerIdRunningOnPlot("urban_1"), (std::vector<std::string>{"t1"}));
}

TEST(LevelRegistry, OverwritesAPlotKeepsOrderAndLogsAnAbsentRemoval) {
    city::LevelRegistry registry;
    EXPECT_EQ(registry.GetMaxLevelAvailable(), -1);
    registry.AddModParamToPlot("b", 3);
    registry.AddModParamToPlot("a", 5);
    // Replaces the 3 of plot b with 1 but keeps its place at the front.
    registry.AddModParamToPlot("b", 1);
    EXPECT_EQ(registry.GetMaxLevelAvailable(), 5);
    EXPECT_EQ(registry.plotToLevelDic.begin()->first, "b");
    EXPECT_EQ(registry.plotToLevelDic.at("b"), 1);
    registry.RemoveModParamFromPlot("zzz");
    EXPECT_EQ(registry.plotToLevelDic.size(), 2U);
    registry.RemoveModParamFromPlot("a");
    // With the 5 gone the maximum is worked out from what is left. It is 1 and not 3, so the
    // replaced level of b no longer counts.
    EXPECT_EQ(registry.GetMaxLevelAvailable(), 1);
}

}  // namespace
}  // namespace city_test
