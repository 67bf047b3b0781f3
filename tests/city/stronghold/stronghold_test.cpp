// The stronghold: its caps from the highest stronghold level, the hourly production of the farms, the feast
// countdown that always points at the next feast, and its lists: one row per building kind that folds out its
// plots, and the skin list under one heading however often it is rebuilt.
#include <gtest/gtest.h>

#include "city/screens/active_boost_element.h"
#include "city/skins/castle_skin_element.h"
#include "city/stronghold/heading_element.h"
#include "city/stronghold/stronghold_element.h"
#include "city/stronghold/stronghold_layout.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "city/support/city_fixture.h"
#include "core/requests/dashboard_manager.h"
#include "engine/widgets/button.h"

namespace {

using city::StrongholdManagerDeux;

TEST(FeastCountdown, CountsToTheNextFeastAtQuarterToMidnight) {
    struct Case {
        int hour, minute, second;
        const char* shown;
    };
    const Case cases[] = {
        {23, 40, 0, "05:00"},   {23, 50, 0, "23:55:00"},                         // past today's feast: tomorrow's
        {10, 0, 0, "13:45:00"}, {23, 45, 0, "01:00:00:00"}, {23, 44, 59, "01"},  // the zero fields in front are dropped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            StrongholdManagerDeux::FeastCountdown(StrongholdManagerDeux::SecondsToFeast(c.hour, c.minute, c.second, 0)),
            c.shown)
            << c.hour << ":" << c.minute << ":" << c.second;
    }
    EXPECT_EQ(StrongholdManagerDeux::FeastCountdown(0.4), "00:00:00:00");
}

class StrongholdTest : public city_test::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        stronghold = StrongholdManagerDeux::instance.TryGet();
        ASSERT_NE(stronghold, nullptr);
        panel = &engine::MakeWidget(*screen, "Stronghold Panel").Owner();
        city::BuildStrongholdPanel(*panel, *stronghold);
        Frame();
    }
    std::vector<std::string> BuildingRows() {
        std::vector<std::string> names;
        engine::Object& rows = *stronghold->buildingsHeading->Parent();
        for (const engine::Object& row : rows.Children()) {
            if (row.PendingDestroy()) continue;
            if (const auto* element = row.GetComponent<city::StrongholdElement>()) {
                names.push_back(element->Name() + " " + element->buildingLevelText->Text());
            } else if (const auto* heading = row.GetComponent<city::HeadingElement>()) {
                names.push_back("# " + heading->headingText->Text());
            } else if (const auto* skin = row.GetComponent<city::CastleSkinElement>()) {
                names.push_back("skin " + skin->castleSkinName->Text());
            }
        }
        return names;
    }

    StrongholdManagerDeux* stronghold = nullptr;
    engine::Object* panel = nullptr;
};

TEST_F(StrongholdTest, TheCapsComeFromTheHighestStrongholdAndTheFarmsAddUp) {
    stronghold->RefreshActiveBoosts();
    EXPECT_EQ(stronghold->currentMarchSize, 0);  // no stronghold: no caps
    EXPECT_EQ(stronghold->GetMaxLevelAvailable(), -1);
    Place({Record("ub_s", "Stronghold", "special_1", 3), Record("ub_f1", "Farm", "rural_1", 1),
           Record("ub_f2", "Farm", "rural_2", 2)});
    stronghold->AddModParamToPlot("other", 2);
    stronghold->RefreshActiveBoosts();
    // Level 3: parameter 0 (march size) 30, parameter 1 (helps) 5; farms' parameter 0 by level: 10 + 20.
    EXPECT_EQ(stronghold->currentMarchSize, 30);
    EXPECT_EQ(stronghold->currentMaxAllianceHelps, 5);
    EXPECT_EQ(stronghold->farmProductionPerHour, 30);
    city::LevelRegistry* farms = city::BuildingManager::RegistryOf(EnumData::Buildings::Farm);
    farms->RemoveModParamFromPlot("rural_2");  // a farm the registry does not list makes nothing yet
    stronghold->RefreshActiveBoosts();
    EXPECT_EQ(stronghold->farmProductionPerHour, 10);
}

TEST_F(StrongholdTest, EachBuildingKindHasOneRowThatFoldsOutItsPlots) {
    Place({Record("ub_s", "Stronghold", "special_1", 2), Record("ub_f1", "Farm", "rural_1", 1),
           Record("ub_f2", "Farm", "rural_2", 3), Record("ub_a", "Academy", "urban_1", 2)});
    Frame();
    EXPECT_EQ(BuildingRows(),
              (std::vector<std::string>{"# Unlocked Castle Skins", "# User Buildings", "Academy 2", "Farm 3"}));

    city::StrongholdElement* farm = stronghold->GetStrongholdElement("Farm");
    city::StrongholdElement* academy = stronghold->GetStrongholdElement("Academy");
    ASSERT_NE(farm, nullptr);
    farm->ShowBuildings();
    Frame();
    // The plots come straight after their kind, the last registered first.
    EXPECT_EQ(BuildingRows(), (std::vector<std::string>{"# Unlocked Castle Skins", "# User Buildings", "Academy 2",
                                                        "Farm 3", "Farm 3", "Farm 1"}));
    EXPECT_TRUE(farm->downArrow->ActiveSelf());
    academy->ShowBuildings();  // a second kind folds the first back in
    Frame();
    EXPECT_EQ(BuildingRows(), (std::vector<std::string>{"# Unlocked Castle Skins", "# User Buildings", "Academy 2",
                                                        "Academy 2", "Farm 3"}));
    EXPECT_FALSE(farm->isOpen);
    EXPECT_TRUE(farm->sideArrow->ActiveSelf());

    // Nothing for the stronghold or the graveyard; a kind whose last plot goes loses its row.
    stronghold->UpdateStrongholdPanel("Stronghold");
    city::BuildingManager::RegistryOf(EnumData::Buildings::Academy)->RemoveModParamFromPlot("urban_1");
    stronghold->UpdateStrongholdPanel("Academy");
    Frame();
    EXPECT_EQ(BuildingRows(), (std::vector<std::string>{"# Unlocked Castle Skins", "# User Buildings", "Farm 3"}));
}

TEST_F(StrongholdTest, TheSkinListAndTheBoostListKeepOneSetOfRowsWhenRebuilt) {
    core::DashboardManager::instance().unlockedCastleSkins = {0, 1};
    core::DashboardManager::instance().currentCastleSkin = 1;
    stronghold->SetBuildingsHeading("User Buildings");
    for (int i = 0; i < 3; ++i) {
        stronghold->UpdateUserCastleSkinMenu();
        Frame();
    }
    const auto rows = BuildingRows();
    EXPECT_EQ(rows, (std::vector<std::string>{"# Unlocked Castle Skins", "skin Default", "skin DarkStone",
                                              "# User Buildings"}));
    ASSERT_EQ(stronghold->castleSkinElementList.size(), 2u);
    EXPECT_TRUE(stronghold->castleSkinElementList[0]->applySkinButton->Interactable());
    EXPECT_FALSE(stronghold->castleSkinElementList[1]->applySkinButton->Interactable());  // the one applied

    stronghold->UpdateStrongholdUIData();
    Frame();
    const std::size_t once = stronghold->boostPrefabHolder->ChildCount();
    stronghold->UpdateStrongholdUIData();
    Frame();
    EXPECT_EQ(stronghold->boostPrefabHolder->ChildCount(), once);
    // Headings and rows: upkeep (3), attack (10), production (6), other (4), slots (5).
    EXPECT_EQ(once, 28u);
    core::DashboardManager::instance().unlockedCastleSkins.clear();
    core::DashboardManager::instance().currentCastleSkin = 0;
}

TEST_F(StrongholdTest, TheFeastRowWaitsForTheServersTime) {
    // No server time has come: the row must not count down from a made-up hour.
    stronghold->UpdateStrongholdUIData();
    for (int i = 0; i < 3; ++i) Frame(1.0);
    ASSERT_TRUE(stronghold->strongholdDescriptionScreen->ActiveInHierarchy());
    const city::ActiveBoostElement* feast = stronghold->feastTimerElement.TryGet();
    ASSERT_NE(feast, nullptr);
    EXPECT_EQ(feast->activeBoostText->Text().find("Troops Feast time in"), std::string::npos)
        << feast->activeBoostText->Text();
}

}  // namespace
