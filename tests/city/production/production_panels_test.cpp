// The producers' panels, the storehouse's and the gymnos's: which capacity decides "Producing...", the figures
// in short notation, and the gymnos's table of levels.
#include <gtest/gtest.h>

#include "city/production/farm_manager_deux.h"
#include "city/production/gymnos_manager_deux.h"
#include "city/production/gymnos_prefab_holder.h"
#include "city/production/producer_panel.h"
#include "city/production/production_layout.h"
#include "city/production/store_house_manager_deux.h"
#include "city/support/city_fixture.h"

namespace {

// Fixture for the panel tests. It builds the farm's panel by hand and gives the manager the text
// objects it writes to, so a test only has to set stock and levels, call SetModPanelText and read
// the texts back.
class ProductionPanelsTest : public city_test::CityTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it creates screen, on which the panel is built, and adds
        // the level registries before the farm manager is looked up.
        CityTest::SetUp();
        farm = city::FarmManagerDeux::instance.TryGet();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // goes on to use a null farm.
        ASSERT_NE(farm, nullptr);
        engine::Object& panel = engine::MakeWidget(*screen, "Farm Panel").Owner();
        city::ProducerTexts texts = city::BuildProducerPanel(panel, "grain");
        farm->foodProductionText = texts.production;
        farm->productionStatusText = texts.productionStatusText;
        farm->activeBoostTextData = texts.activeBoostTextData;
        farm->activeBoostRow = texts.activeBoostRow;
        // This is the capacity the city falls back on while no storehouse is registered; the first
        // two cases below sit just under it and exactly on it.
        city::StoreHouseManagerDeux::instance->baseCapacityValue = 5000;
    }
    std::string Status() const { return farm->productionStatusText->Text(); }

    city::FarmManagerDeux* farm = nullptr;
};

// The stock is compared with the capacity by "less than": one below still produces, an equal
// amount does not.
TEST_F(ProductionPanelsTest, TheCityProducesUntilTheStockMeetsItsCapacity) {
    Place({Record("ub_f", "Farm", "rural_1", 2)});
    struct Case {
        const char* storehouses;  // none, or the levels of two storehouses
        std::int64_t food;
        const char* status;
    };
    // Without a storehouse the login's default holds (5000); with two, the higher one's parameter 0 (10 x 3).
    const Case cases[] = {{"", 4999, "Producing..."},
                          {"", 5000, "Not Producing.."},
                          {"23", 29, "Producing..."},
                          {"23", 30, "Not Producing.."}};
    // The order of the cases matters. Storehouses registered in the third case stay registered, so
    // the cases that need none must run before it.
    for (const Case& c : cases) {
        if (std::string(c.storehouses) == "23") {
            // The levels go straight into the registry, with no building placed. Level 2 gives 20
            // and level 3 gives 30. Producing at 29 rules out the lower level's figure, and
            // stopping at 30 rules out the sum of 50.
            city::StoreHouseManagerDeux::instance->AddModParamToPlot("urban_2", 2);
            city::StoreHouseManagerDeux::instance->AddModParamToPlot("urban_3", 3);
        }
        resources->foodValue = c.food;
        // The status is worked out during this call, so the stock has to be set before it.
        farm->SetModPanelText("rural_1");
        EXPECT_EQ(Status(), c.status) << c.storehouses << " " << c.food;
    }
    // Parameter 0 at level 2 is 20 an hour; with no research or VIP no boost line shows.
    EXPECT_EQ(farm->foodProductionText->Text(), "20");
    EXPECT_FALSE(farm->activeBoostTextData->Owner().ActiveSelf());
    EXPECT_FALSE(farm->activeBoostRow->ActiveSelf()) << "no empty row stands in its place";
}

TEST_F(ProductionPanelsTest, ProductionIsTruncatedBeforeItsShortNotationAndAnUnknownPlotChangesNothing) {
    Place({Record("ub_f", "Farm", "rural_1", 1)});
    // The table is keyed by level and building together. The entry is changed after the farm is
    // placed and still shows, because the panel reads the figure when its text is set. 1234 is
    // 1.234 thousand and comes out as 1.23K.
    city->buildingInfoDicRarid.at(city::BuildingLevelBuildingIDKey(1, "Farm")).modParamList[0].value = 1234;
    farm->SetModPanelText("rural_1");
    EXPECT_EQ(farm->foodProductionText->Text(), "1.23K");
    // The call returns without touching the text, so the figure of the last valid plot remains.
    farm->SetModPanelText("rural_2");  // no farm there
    EXPECT_EQ(farm->foodProductionText->Text(), "1.23K");
}

TEST_F(ProductionPanelsTest, TheStorehouseShowsItsLevelsFiguresAndTheGymnosItsTableByLevel) {
    auto* storehouse = city::StoreHouseManagerDeux::instance.TryGet();
    engine::Object& storePanel = engine::MakeWidget(*screen, "Store Panel").Owner();
    city::BuildStorehousePanel(storePanel, *storehouse);
    Place({Record("ub_s", "Storehouse", "urban_2", 2)});
    // The whole parameter list is replaced, in the order capacity, general protection, silver
    // protection. Wood and silver share the one capacity of 150000, while stone is protected up to
    // 25000 and silver has its own limit of 8000.
    city->buildingInfoDicRarid.at(city::BuildingLevelBuildingIDKey(2, "Storehouse")).modParamList = {
        {"a", "ResourceCapacityLimit", 150000, "", ""},
        {"b", "ResourceProtectionLimit", 25000, "", ""},
        {"c", "SilverProtectionLimit", 8000, "", ""}};
    storehouse->SetModPanelText("urban_2");
    EXPECT_EQ(storehouse->woodCapacityText->Text(), "150K");
    EXPECT_EQ(storehouse->silverCapacityText->Text(), "150K");
    EXPECT_EQ(storehouse->stoneProtectionText->Text(), "25K");
    EXPECT_EQ(storehouse->silverProtectionText->Text(), "8K");

    auto* gymnos = city::GymnosManagerDeux::instance.TryGet();
    engine::Object& gymPanel = engine::MakeWidget(*screen, "Gymnos Panel").Owner();
    city::BuildGymnosPanel(gymPanel, *gymnos);
    std::vector<city::BuildingLevelSpecific> levels = {city_test::Level(1), city_test::Level(2)};
    gymnos->GenerateGymnosBuildingData(levels);
    // Both calls come before a frame has run. The list must hold two entries afterwards, not four.
    gymnos->GenerateGymnosBuildingData(levels);  // a second build replaces the first
    Frame();
    ASSERT_EQ(gymnos->goListToClear.size(), 2u);
    // Rows keep the order of the levels passed in, so index 1 is level 2, whose second parameter
    // is 2 + 2 = 4.
    const auto* second = gymnos->goListToClear[1]->GetComponent<city::GymnosPrefabHolder>();
    EXPECT_EQ(second->levelText->Text(), "2");
    EXPECT_EQ(second->benefitsText->Text(), "Hero XP retained 4 %");  // parameter 1: level + 2
    levels.push_back(city_test::Level(3));
    // Only the first parameter is kept. The benefit text comes from the second, so level 3 gets no
    // row and the count stays at two.
    levels.back().modifying_params.resize(1);  // a level without its second parameter ends the table
    gymnos->GenerateGymnosBuildingData(levels);
    EXPECT_EQ(gymnos->goListToClear.size(), 2u);

    // The panel's own figure comes from the city's building table and not from the shortened local
    // list, so level 3 still has its second parameter here: 3 + 2 = 5.
    Place({Record("ub_g", "Gymnos", "urban_3", 3)});
    gymnos->SetModPanelText("urban_3");
    EXPECT_EQ(gymnos->heroXPRetainedText->Text(), "5 %");
}

}  // namespace
