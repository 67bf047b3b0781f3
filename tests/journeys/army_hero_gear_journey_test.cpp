// The hero's gear: a helmet forged in the Forge arrives by the completion push; the cabinet lists the helmets,
// taking the worn one off and putting it on again shows its boost, and breaking one pays a speed-up item.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "army/gear/gear_forged_element.h"
#include "army/gear/gear_manager.h"
#include "engine/scene/object.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "progression/vip/vip_manager.h"
#include "support/journey.h"
#include "support/screen_registry.h"

namespace {

using support::Player;
using support::ScreenClient;
using ::testing::Contains;
using ::testing::HasSubstr;

const bool kGearScreens = [] {
    const auto veteran = [](Player& player) { player.Login("veteran@varnholt.test", "varnholt"); };
    support::RegisterScreen("forge gear types", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Forge", "Forge Gear");
    });
    support::RegisterScreen("forge gear levels", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Forge", "Forge Gear", "Categories", "Levels");
    });
    support::RegisterScreen("forge at work", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Forge", "Forge Gear", "Categories", "Levels", "Forge Level 2");
        player.Tap("Back", "Back", "Back");  // the Forge's own screen, its running forge on it
    });
    support::RegisterScreen("owned gear", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Hero", "Helmet");
    });
    return true;
}();

class HeroGearJourney : public support::Journey {
protected:
    army::GearManager& Gear() { return *army::GearManager::instance; }
    std::size_t Helmets() {
        return static_cast<std::size_t>(std::count_if(Gear().forgedItems.begin(), Gear().forgedItems.end(),
                                                      [](const auto& gear) { return gear->stat_key == "Helmet"; }));
    }
    // Taps a button of the owned gear row of that level.
    void TapOnRowOfLevel(int level, const std::string& caption) {
        engine::Object* list = Gear().forgedGearParent.TryGet();
        ASSERT_NE(list, nullptr);
        engine::Object* row = nullptr;
        for (engine::Object& child : list->Children()) {
            const auto* shown = child.GetComponent<army::GearForgedElement>();
            if (shown != nullptr && shown->forgedGearData != nullptr && shown->forgedGearData->gear_level == level) {
                row = &child;
            }
        }
        ASSERT_NE(row, nullptr) << "no owned gear of level " << level;
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.caption == caption && control.object != nullptr && control.object->IsChildOf(*row)) {
                player.TapAt(control.rect.Center());
                return;
            }
        }
        FAIL() << caption << " of the level " << level << " row is not on screen";
    }
    std::int64_t SpeedUps() {
        auto& shop = *progression::ShopManagerDeux::instance;
        const auto* row = shop.OwnedRow("shop_1_minute_speed_up");
        return row != nullptr ? row->itemDataUnit.purchasedQuantity : 0;
    }
};

TEST_F(HeroGearJourney, AForgedHelmetArrivesAndTheCabinetWearsAndBreaksHelmets) {
    player.Login("veteran@varnholt.test", "varnholt");
    ASSERT_EQ(Helmets(), 1u);
    player.Tap("Forge", "Forge Gear", "Categories", "Levels", "Forge");
    EXPECT_THAT(LastBody("/api/auth/forgeequipment"), HasSubstr("\"type\":\"usual\""));
    player.Advance(std::chrono::seconds(6));
    EXPECT_EQ(Helmets(), 2u);

    player.Tap("Back", "Back", "Back", "Back");  // levels, categories, types, the Forge
    player.Tap("Hero");
    const std::string worn =
        std::to_string(Gear().getGearInfo("Helmet", "Attack")->level_specifics[1].attack_boost) + "%";
    EXPECT_THAT(player.Texts(), Contains(worn));  // the seeded helmet worn: level 2 of Attack
    player.Tap("Helmet", "Unequip");
    EXPECT_THAT(player.Texts(), Contains("0%"));
    player.Tap("Equip");
    EXPECT_THAT(LastBody("/api/auth/equipgear"), HasSubstr("\"type\":\"1\""));
    EXPECT_GT(Gear().getTotalBoost(static_cast<int>(EnumData::GearCategory::Attack)).attack_boost, 0);

    const std::int64_t speedUps = SpeedUps();
    player.Tap("Break", "YES");
    EXPECT_EQ(Helmets(), 1u);
    EXPECT_GT(SpeedUps(), speedUps);
}

TEST_F(HeroGearJourney, ALevelFourHelmetForgedAfterALevelUpSurvivesARestartAndBreaksForVipPoints) {
    // 3400 XP more lifts the veteran's hero from level 10 to 13, which a level four helmet asks for.
    server.Control().Post("/control/grant-xp", R"({"user":"veteran@varnholt.test","amount":3400})");
    player.Login("veteran@varnholt.test", "varnholt");
    ASSERT_EQ(Helmets(), 1u);
    player.Tap("Forge", "Forge Gear", "Categories", "Levels", "Forge Level 4");
    EXPECT_THAT(LastBody("/api/auth/forgeequipment"), HasSubstr("\"type\":\"usual\""));
    // The running forge comes back after a restart, and its helmet arrives when it ends.
    player.Restart();
    player.Login("veteran@varnholt.test", "varnholt");
    ASSERT_EQ(Helmets(), 1u);
    player.Advance(std::chrono::seconds(40));
    player.PlayUntil([&] { return Helmets() == 2u; }, "the forged helmet");

    auto* vip = progression::VIPManager::instance.TryGet();
    ASSERT_NE(vip, nullptr);
    const std::int64_t points = vip->currentVIPPoints;
    player.Tap("Hero", "Helmet");
    TapOnRowOfLevel(4, "Break");
    player.Tap("YES");
    player.PlayUntil([&] { return Helmets() == 1u; }, "the break");
    EXPECT_GT(vip->currentVIPPoints, points) << "a level four gear pays VIP points";
}

TEST_F(HeroGearJourney, AForgeHurriedFromTheForgesOwnScreenEndsAtOnce) {
    player.Login("ally@varnholt.test", "varnholt");
    ASSERT_EQ(Helmets(), 0u);
    player.Tap("Forge", "Forge Gear", "Categories", "Levels", "Forge Level 2");
    player.Tap("Back", "Back", "Back");  // levels, categories, types: the Forge, its running forge on it
    EXPECT_THAT(player.Texts(), Contains("Forging gear_helmet_attack"));
    // The items open over the Forge, and the Forge is there again once one is used.
    player.Tap("Speed Up Forge", "Use 5 Minute Speed-up", "Use Amount");
    EXPECT_THAT(LastBody("/api/auth/speedupcitytimers"), HasSubstr("\"shop_id\":\"shop_5_minute_speed_up\""));
    player.PlayUntil([&] { return Helmets() == 1u; }, "the hurried helmet");
    player.Tap("Forge Gear");
}

}  // namespace
