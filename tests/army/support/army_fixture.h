#pragma once
// The small city with a troop manager: a troop table of a few kinds, a Barracks and the Wall, and the
// training screen and roster built on the fixture's screen.

#include <string>
#include <vector>

#include "army/training/training_layout.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_pictures.h"
#include "army/troops/troop_records.h"
#include "army/troops/troop_roster_layout.h"
#include "city/support/city_fixture.h"

namespace army_test {

// A kind of the table: costs and time by tier.
inline army::TroopData Kind(const std::string& type, const std::string& tier, int tierNumber, std::string name) {
    army::TroopData row;
    std::string id = type + "_" + tier;
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    row._id = id;
    row.troop_type = type;
    row.troop_tier_name = tier;
    row.troop_tier = tierNumber;
    row.troop_name = std::move(name);
    row.order_number = 1;
    row.troop_upkeep = tierNumber;
    row.training_food_cost = 40 * tierNumber;
    row.training_wood_cost = 30 * tierNumber;
    row.training_gold_cost = tierNumber;
    row.training_time = 2 + 3 * (tierNumber - 1);
    return row;
}

inline army::TroopDefaultStats SmallTroopTable() {
    army::TroopDefaultStats table;
    table.data = {Kind("INFANTRY", "PEASANTS", 1, "Spearman"), Kind("INFANTRY", "COMMONERS", 2, "Footman"),
                  Kind("CALVARY", "PEASANTS", 1, "Scout Rider"), Kind("CALVARY", "COMMONERS", 2, "Horseman"),
                  Kind("TRAPS", "PEASANTS", 1, "Spiked Pit")};
    return table;
}

class ArmyTest : public city_test::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        army::TroopDefaultStats::Shared() = SmallTroopTable();
        engine::Object& home = screen->AddChild("Troops");
        home.SetActive(false);
        troops = &home.AddComponent<army::TroopManager>();
        army::FillTroopPictures(*troops);
        army::BuildTrainingScreen(*screen, *troops);
        army::BuildTroopRoster(*screen, *troops);
        home.SetActive(true);
        SetCapacity("Barracks", 1000);
        SetCapacity("Wall", 200);
        Place({Record("ub_b", "Barracks", "urban_1", 1), Record("ub_w", "Wall", "special_1", 1)});
        Frame();
    }
    void SetCapacity(const std::string& building, int capacity) {
        city->buildingInfoDicRarid.at(city::BuildingLevelBuildingIDKey(1, building)).modParamList = {
            {"m0", "Total_Train_Troops", capacity, "troops", ""}};
    }
    // The training screen of the plot, on a kind, with the counts loaded.
    void OpenOn(const std::string& plot, const std::string& troopId) {
        city->currentlySelected_plot_data = city->FindPlot(plot);
        troops->troopDataUnitSelected = troops->GetTroopDataUnit(troopId);
        troops->OnResponsereceivedForTroopTrainingScreen({});
        Frame();
    }

    army::TroopManager* troops = nullptr;
};

}  // namespace army_test
