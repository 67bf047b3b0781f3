// The shop as a player uses it: three units bought, one used, and a speed-up spent only on the timer that asked.
#include <gmock/gmock.h>

#include "city/buildings/building_manager.h"
#include "city/registries/level_registry.h"
#include "engine/scene/object.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "support/journey.h"

namespace {

using ::testing::HasSubstr;

// Buys and uses shop items by taps, then checks the last form sent against what the screen and the
// city show. LastBody gives the latest request on a path, so a use replaces the buy before it, and
// an empty string means that nothing was sent there. Shown looks for an exact piece of text, so
// "x3", "X 3" and "x 2" are three different captions.
class ShopJourney : public support::Journey {};

TEST_F(ShopJourney, ThreeUnitsBoughtShowAsThreeAndOneUsedLeavesTwo) {
    player.Login("new@varnholt.test", "varnholt");
    EXPECT_TRUE(Shown("50K")) << "the food stock before";
    // The slider starts at 1, so two taps on Plus make the quantity 3.
    player.Tap("Items", "Shop", "Buy Sack of Grain", "Plus", "Plus", "Buy Amount");
    const std::string buy = LastBody("/api/auth/purchase_shop_item");
    EXPECT_THAT(buy, HasSubstr(R"("shop_id":"shop_sack_of_grain")"));
    EXPECT_THAT(buy, HasSubstr(R"("type":"buy")"));
    EXPECT_THAT(buy, HasSubstr(R"("shoptype":"Shop")"));
    EXPECT_THAT(buy, HasSubstr(R"("quantity":"3")"));
    player.Tap("Items");
    EXPECT_TRUE(Shown("x3"));

    player.Tap("Use Sack of Grain");
    EXPECT_TRUE(Shown("X 3")) << "the slider keeps its place";
    // From 3, two taps on Minus leave 1 to use; 3 owned less 1 leaves the two checked below.
    player.Tap("Minus", "Minus", "Use Amount");
    EXPECT_THAT(LastBody("/api/auth/purchase_shop_item"), HasSubstr(R"("type":"use")"));
    EXPECT_THAT(LastBody("/api/auth/purchase_shop_item"), HasSubstr(R"("quantity":"1")"));
    EXPECT_TRUE(Shown("x 2"));
    EXPECT_TRUE(Shown("60K")) << "the sack's 10K food reached the stock";

    // The inventory is the server's: a restart shows the same two.
    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    player.Tap("Items");
    EXPECT_TRUE(Shown("x2"));
}

TEST_F(ShopJourney, ASpeedUpUsedWithNoTimerWaitingSendsNothingAndClosesTheShop) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Items", "SpeedUp", "Use 1 Minute Speed-up", "Use Amount");
    // The log is read from its beginning, so this covers the whole session and not just the last
    // tap.
    EXPECT_EQ(LastBody("/api/auth/speedupcitytimers"), "");
    EXPECT_EQ(LastBody("/api/auth/purchase_shop_item"), "");
    EXPECT_FALSE(Shown("Choose amount"));
    // The flag is static and outlives the closed shop; left set, it would carry over to the next
    // item used.
    EXPECT_FALSE(progression::ShopItemScript::fromTimer);
}

TEST_F(ShopJourney, TheAllianceShopAsksAPlayerInNoAllianceToJoinOne) {
    player.Login("new@varnholt.test", "varnholt");
    player.Tap("Items", "Alliance");
    EXPECT_TRUE(Shown("Please join an alliance first to access this shop"));
    // The popup has to be dismissed before the screen behind it is checked.
    player.Tap("Ok");
    auto* shop = progression::ShopManagerDeux::instance.TryGet();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->itemScreen->ActiveSelf()) << "the screen stays where it was";
}

TEST_F(ShopJourney, AFarmBoostUsedMarksTheFarmsUntilItsExpiryPush) {
    player.Login("veteran@varnholt.test", "varnholt");
    // The boost is bought first so that the inventory has one to use; Items then leads back from
    // the shop to it.
    player.Tap("Items", "Shop", "Buy Harvest Blessing", "Buy Amount", "Items", "Use Harvest Blessing");
    EXPECT_THAT(LastBody("/api/auth/purchase_shop_item"), HasSubstr(R"("type":"use")"));
    city::LevelRegistry* farms = city::BuildingManager::RegistryOf(EnumData::Buildings::Farm);
    ASSERT_NE(farms, nullptr);
    EXPECT_TRUE(farms->shopBoostActive) << "the boosts were fetched again and applied";
    // A day later the boost has run out on the server: the next start finds none.
    player.Skip(std::chrono::hours(25));
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    // Fetched again, since the registry found before the skip belongs to the earlier start.
    farms = city::BuildingManager::RegistryOf(EnumData::Buildings::Farm);
    ASSERT_NE(farms, nullptr);
    EXPECT_FALSE(farms->shopBoostActive);
}

}  // namespace
