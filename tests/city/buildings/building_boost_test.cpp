// Shop boosts on the city: the glow of the boosted kind's plots and its share of the stronghold's totals.

#include <gtest/gtest.h>

#include "city/production/farm_manager_deux.h"
#include "city/registries/altar_manager_deux.h"
#include "city/support/city_fixture.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"

namespace city_test {
namespace {

// Gives each test a shop with two offers, two farms and an altar. The tests then feed the city
// server-style JSON answers and read the totals from the stronghold and the glow from the plots.
class BoostTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        engine::Object& home = screen->AddChild("Shop");
        shop = &home.AddComponent<progression::ShopManagerDeux>();
        Offer("farm_boost", 25);
        Offer("attack_boost", 10);
        Place({Record("f1", "Farm", "rural_1", 1), Record("f2", "Farm", "rural_2", 1),
               Record("a", "Altar", "urban_1", 1)});
        stronghold = city::StrongholdManagerDeux::instance.TryGet();
    }
    // The same id serves as the key in the shop's dictionary and as the shop_id in the boost
    // answers, which is how a boost finds its value. A second offer with the same id would be
    // ignored, as emplace keeps the first.
    void Offer(const std::string& id, int value) {
        engine::Object& row = screen->AddChild(id);
        auto& item = row.AddComponent<progression::ShopItemScript>();
        item.shopPackDataUnit._id = id;
        item.shopPackDataUnit.name = id;
        item.shopPackDataUnit.affected_value = value;
        shop->packDataDic.emplace(id, engine::Handle<progression::ShopItemScript>(item));
    }
    // The text is joined without escaping, so arguments must not contain quotes or backslashes.
    static std::string Boost(const std::string& type, const std::string& shop, const std::string& resource = "") {
        return R"({"boost_type":")" + type + R"(","shop_id":")" + shop + R"(","boost_resource":")" + resource + R"("})";
    }
    // Clears the stronghold's running totals before the answer adds its boosts; otherwise a second
    // fetch would add to the first. An empty list gives an answer with an empty data array.
    void Fetch(const std::vector<std::string>& boosts) {
        std::string list;
        for (const std::string& boost : boosts) list += (list.empty() ? "" : ",") + boost;
        stronghold->RefreshActiveBoosts();
        city->ActivateUserBoosts(R"({"success":true,"data":[)" + list + "]}");
    }
    void Expire(const std::string& type, const std::string& shop, const std::string& resource = "") {
        city->OnBoostExpiration(R"({"success":true,"boost_type":")" + type + R"(","shop_id":")" + shop +
                                R"(","boost_resource":")" + resource + R"("})");
    }
    // Reads the indicator's own active flag, whatever the state of its parents. The plot must
    // exist, since the result of the lookup is used unchecked.
    bool Glows(const std::string& plot) {
        return city->FindPlot(plot)->plotElement->boostGlowIndicator->Owner().ActiveSelf();
    }

    // Plain pointers to components that belong to the object tree; the fixture does not delete
    // them.
    progression::ShopManagerDeux* shop = nullptr;
    city::StrongholdManagerDeux* stronghold = nullptr;
};

TEST_F(BoostTest, TwoFarmBoostsAddBothValuesAndEachExpiryTakesOneOff) {
    Fetch({Boost("FarmBoost", "farm_boost"), Boost("FarmBoost", "farm_boost")});
    // Two boosts of the same item count separately: 25 + 25 = 50.
    EXPECT_EQ(stronghold->currentFarmActiveBoost, 50);
    EXPECT_TRUE(city::FarmManagerDeux::instance->shopBoostActive);
    EXPECT_TRUE(Glows("rural_1"));
    EXPECT_TRUE(Glows("rural_2"));
    EXPECT_FALSE(Glows("urban_1"));
    Expire("FarmBoost", "farm_boost");
    EXPECT_EQ(stronghold->currentFarmActiveBoost, 25);
    // The glow goes out at the first expiry although 25 of the total remains.
    EXPECT_FALSE(Glows("rural_1"));
    Expire("FarmBoost", "farm_boost");
    Expire("FarmBoost", "farm_boost");  // not in the totals: nothing more comes off
    EXPECT_EQ(stronghold->currentFarmActiveBoost, 0);
}

TEST_F(BoostTest, AnAltarAttackBoostLightsTheAltarAndItsExpiryTakesItsValueOff) {
    // The third value names the building kind, and with "Altar" the attack boost switches on the
    // altar's registry and its plot.
    Fetch({Boost("AttackBonus", "attack_boost", "Altar")});
    EXPECT_TRUE(city::AltarManagerDeux::instance->shopBoostActive);
    EXPECT_TRUE(Glows("urban_1"));
    EXPECT_EQ(stronghold->currentAttackActiveBoost, 10);
    Expire("AttackBonus", "attack_boost", "Altar");
    EXPECT_FALSE(city::AltarManagerDeux::instance->shopBoostActive);
    EXPECT_FALSE(Glows("urban_1"));
    EXPECT_EQ(stronghold->currentAttackActiveBoost, 0);
}

TEST_F(BoostTest, AFetchReplacesTheRunningBoostsAndAnUnknownItemAddsNothing) {
    Fetch({Boost("FarmBoost", "farm_boost")});
    Fetch({Boost("FarmBoost", "farm_boost"), Boost("DefenceBonus", "no_such_item")});
    // 25 and not 50, as the second fetch starts the sum afresh. The item missing from the shop
    // leaves the defence total at 0.
    EXPECT_EQ(stronghold->currentFarmActiveBoost, 25);
    EXPECT_EQ(stronghold->currentDefenseActiveBoost, 0);
}

TEST_F(BoostTest, ABuildingPlacedLaterGlowsWhileItsKindIsBoosted) {
    Fetch({Boost("FarmBoost", "farm_boost")});
    city->AddBuildingLevelsToPlot("Farm", "rural_2", 2);
    // Puts the glow out by hand, so the final check can pass only if the next placement lights it
    // again.
    city->SetBoostGlowOnGivenPlotId("rural_2", city::kGlowOff, false);
    city->AddBuildingLevelsToPlot("Farm", "rural_2", 3);
    EXPECT_TRUE(Glows("rural_2"));
}

}  // namespace
}  // namespace city_test
