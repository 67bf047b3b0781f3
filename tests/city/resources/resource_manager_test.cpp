// The stocks, the availability checks and the requirement and reward panel.

#include <gtest/gtest.h>

#include "city/screens/achievements_elements_neo.h"
#include "city/screens/prerequistes_elements_neo.h"
#include "city/support/city_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace city_test {
namespace {

using RN = EnumData::ResourceNames;

// Fixture for the resource manager. It adds two row templates and two buttons to the small city
// and fills the stocks to exactly the costs that Panel() asks for, so raising a single cost by one
// is enough to tip a check.
class ResourceTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The two sprites get different sizes over one shared texture, which keeps them
        // distinguishable.
        resources->greenSprite.size = {1, 1};
        resources->redSprite.size = {2, 2};
        resources->greenSprite.texture = resources->redSprite.texture = engine::TextureId{1};
        rows = &canvas->Owner().AddChild("Rows");
        // The manager draws its rows from the fixture's pool. The templates added next must carry
        // the names that Panel() passes as prerequisteName and rewardName.
        resources->resourcePool = *pool;
        pool->Pool.push_back({"Requirement",
                              [](engine::Object& parent) -> engine::Object& {
                                  engine::Object& row = parent.AddChild("Requirement");
                                  auto& filler = row.AddComponent<city::PrerequistesElementsNeo>();
                                  // The filler component holds the label the manager writes to. It
                                  // is also the label RowTexts() finds, as the row has no other.
                                  filler.valueText = engine::MakeLabel(row, "");
                                  filler.statusImage = row.AddChild("Status").AddComponent<engine::Image>();
                                  // The template's last field is rows, so spawned rows become its
                                  // children, which is where RowTexts() looks.
                                  return row;
                              },
                              0, engine::Handle<engine::Object>(*rows)});
        pool->Pool.push_back({"Reward",
                              [](engine::Object& parent) -> engine::Object& {
                                  engine::Object& row = parent.AddChild("Reward");
                                  row.AddComponent<city::AchievementsElementsNeo>().valueText =
                                      engine::MakeLabel(row, "");
                                  return row;
                              },
                              0, engine::Handle<engine::Object>(*rows)});
        upgrade = &engine::MakeButton(canvas->Owner(), "Upgrade");
        instant = &engine::MakeButton(canvas->Owner(), "Instant");
        // Fields such as prison_keys are left out here. The three banners serve the tests of other
        // requirements.
        Stock(R"({"food":100,"wood":100,"ore":100,"silver":100,"stone":100,"gold":50,"legendary_banners":3})");
    }

    // Stocks are set the way a server record would set them: JSON is read into a unit, which is
    // then handed to the manager. The assertion leaves only this helper, so a bad string marks the
    // test as failed but the caller runs on.
    void Stock(const std::string& json) {
        city::GetResourceUnit unit;
        ASSERT_TRUE(engine::ReadJson(json, unit));
        resources->UpdateResourcesFromSocket(unit);
    }

    // Each call returns a fresh request, so a test can raise one cost without affecting another.
    // The five resources cost 100 each and gold 50, all just met by the stock.
    city::ResourceManager::ResourceUIDataClass Panel() const {
        city::ResourceManager::ResourceUIDataClass data;
        data.prerequisteName = "Requirement";
        data.rewardName = "Reward";
        data.foodReq = data.woodReq = data.oreReq = data.silverReq = data.stoneReq = 100;
        data.goldReq = 50;
        data.upgradeButton = *upgrade;
        data.instantUpgradeButton = *instant;
        return data;
    }

    // Returns the first label of each living row in child order, which lets a test check both the
    // texts and their sequence.
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
            engine::Object& row = rows->Child(i);
            // A destroyed row can still be among the children while its removal is pending;
            // without this skip, rows of an earlier setup would be counted again.
            if (row.PendingDestroy()) continue;
            if (auto* label = row.GetComponentInChildren<engine::Label>()) texts.push_back(label->Text());
        }
        return texts;
    }

    engine::Object* rows = nullptr;
    engine::Button* upgrade = nullptr;
    engine::Button* instant = nullptr;
};

// Every field gets its own number from 1 to 17, so two fields mixed up in the reading or the
// copying show as a mismatch at their index.
TEST_F(ResourceTest, ARecordReplacesEveryStock) {
    Stock(R"({"stone":1,"wood":2,"ore":3,"food":4,"silver":5,"gold":6,"xp":7,"power":8,"troop_power":9,
              "building_power":10,"quest_power":11,"research_power":12,"gear_power":13,"legend_coins":14,
              "prison_keys":15,"bloody_skulls":16,"legendary_banners":17})");
    // The members are listed in the same order as the numbers in the record above; a new stock has
    // to be added at the same position in both.
    const std::vector<std::int64_t> stocks{resources->stoneValue,
                                           resources->woodValue,
                                           resources->oreValue,
                                           resources->foodValue,
                                           resources->silverValue,
                                           resources->goldValue,
                                           resources->xpValue,
                                           resources->powerValue,
                                           resources->troopPower,
                                           resources->buildingPower,
                                           resources->questPower,
                                           resources->researchPower,
                                           resources->gearPower,
                                           resources->legendaryCoinValue,
                                           resources->prison_keys_Value,
                                           resources->bloody_skulls_Value,
                                           resources->legendary_banners_Value};
    for (std::size_t i = 0; i < stocks.size(); ++i) EXPECT_EQ(stocks[i], static_cast<std::int64_t>(i + 1)) << i;
}

TEST_F(ResourceTest, AvailabilityIsInclusiveAndGoldNeverCountsInTheFiveResourceCheck) {
    struct Case {
        double silver, wood, food, ore, stone;
        bool net;
    };
    // With 100 of each in stock, a cost of 100 passes and 101 fails. The cost of 100.5 must fail
    // too, which shows that the fraction is not cut off before the comparison.
    for (const Case& c : {Case{100, 100, 100, 100, 100, true}, Case{0, 0, 0, 0, 0, true},
                          Case{101, 100, 100, 100, 100, false}, Case{100, 100, 100, 100, 100.5, false}}) {
        EXPECT_EQ(resources->CheckAvailibility(c.silver, c.wood, c.food, c.ore, c.stone).netAvailable, c.net);
    }
    // Gold is checked here on its own, again inclusively: 50 in stock covers 50 but not 51.
    EXPECT_TRUE(resources->CheckIndividualAvailable(50, RN::Gold));
    EXPECT_FALSE(resources->CheckIndividualAvailable(51, RN::Gold));
    // These two names are refused even at a cost of 0. Three banners are in stock, so the answer
    // does not come from comparing amounts.
    EXPECT_FALSE(resources->CheckIndividualAvailable(0, RN::Prison_Keys));
    EXPECT_FALSE(resources->CheckIndividualAvailable(0, RN::Lengdary_Banners));
    // Addresses are compared, because StatusSprite returns a reference to one of the manager's own
    // two sprites and not a copy.
    EXPECT_EQ(&resources->StatusSprite(100, RN::Food), &resources->greenSprite);
    EXPECT_EQ(&resources->StatusSprite(101, RN::Food), &resources->redSprite);
}

TEST_F(ResourceTest, ThePanelListsTheResourcesInItsOrderAndASecondSetupLeavesOneSet) {
    auto data = Panel();
    // A cost above the stock of 100 does two jobs: it shows the short notation, 1.5K, and it
    // switches both buttons off.
    data.foodReq = 1500;
    data.modParamList = std::vector<city::ModifyingParam>{{"m", "k", 1, "u", "Holds more"}};
    resources->ResourceRewardSetup(data);
    // No frame runs between the two setups, so the second has to retire the rows of the first by
    // itself. The frame afterwards lets pending removals finish.
    resources->ResourceRewardSetup(data);
    Frame();
    // Requirements come first, then the rewards, with the modifier's description last. Gold has no
    // row, although the request asks for 50.
    EXPECT_EQ(RowTexts(),
              (std::vector<std::string>{"Food: 100 / 1.5K", "Wood: 100 / 100", "Ore: 100 / 100", "Silver: 100 / 100",
                                        "Stone: 100 / 100", "Gain 0 HeroXP", "Gain 0 Power", "Holds more"}));
    EXPECT_FALSE(upgrade->Interactable());
    EXPECT_FALSE(instant->Interactable());
}

// Unlike the five resources, these requirements are not inclusive: with three banners in stock, a
// value of 3 leaves the button off and a value of 2 turns it on.
TEST_F(ResourceTest, OtherRequirementsNeedMoreThanTheirValue) {
    struct Case {
        int value;
        bool on;
    };
    for (const Case& c : {Case{3, false}, Case{2, true}}) {
        auto data = Panel();
        data.otherRequirementsList = std::vector<city::OtherRequirements>{{c.value, "o", "legendary_banners"}};
        resources->ResourceRewardSetup(data);
        EXPECT_EQ(upgrade->Interactable(), c.on) << c.value;
    }
    auto data = Panel();
    // No stock set in these tests goes by this name. The button stays off even at a value of 0, so
    // an unmatched name counts as not met.
    data.otherRequirementsList = std::vector<city::OtherRequirements>{{0, "o", "dragon_eggs"}};
    resources->ResourceRewardSetup(data);
    EXPECT_FALSE(upgrade->Interactable());
}

TEST_F(ResourceTest, TheInstantButtonNeedsTheNormalOneAndTheGold) {
    auto data = Panel();
    resources->ResourceRewardSetup(data);
    EXPECT_TRUE(upgrade->Interactable());
    EXPECT_TRUE(instant->Interactable());
    // One gold too many affects the instant button alone; the normal upgrade does not depend on
    // gold.
    data.goldReq = 51;
    resources->ResourceRewardSetup(data);
    EXPECT_TRUE(upgrade->Interactable());
    EXPECT_FALSE(instant->Interactable());
    // Gold is now no obstacle, but wood is short by one. The instant button goes off because the
    // normal one is.
    data.goldReq = 0;
    data.woodReq = 101;
    resources->ResourceRewardSetup(data);
    EXPECT_FALSE(instant->Interactable());
}

TEST_F(ResourceTest, BuildingRequirementsFollowTheHighestLevelAndAProductivePlotStopsTheButton) {
    Place({Record("s1", "Stronghold", "special_1", 2), Record("a1", "Academy", "urban_1", 1)});
    auto data = Panel();
    // The stronghold stands at level 2, so a required level of 2 is met and 3 is not: this check
    // is inclusive.
    data.buildingRequirementList = std::vector<city::BuildingRequirements>{{2, "r", "Stronghold"}};
    resources->ResourceRewardSetup(data);
    EXPECT_TRUE(upgrade->Interactable());
    data.buildingRequirementList = std::vector<city::BuildingRequirements>{{3, "r", "Stronghold"}};
    resources->ResourceRewardSetup(data);
    EXPECT_FALSE(upgrade->Interactable());
    // The unmet requirement is removed first, so that the productive plot is the only thing left
    // that can hold the button back.
    data.buildingRequirementList.reset();
    city->currentlySelected_plot_data = city->FindPlot("urban_1");
    // FindPlot's result is used without a check; urban_1 exists because the fixture adds it for
    // every test.
    city->currentlySelected_plot_data->isCurrentlyProductive = true;
    resources->ResourceRewardSetup(data);
    EXPECT_FALSE(upgrade->Interactable());
}

}  // namespace
}  // namespace city_test
