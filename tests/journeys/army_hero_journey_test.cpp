// The hero: a player without one sees the grave, browses the hero kinds and buys the voucher that takes one;
// a veteran renames the hero with the voucher it owns.
#include <gmock/gmock.h>

#include "army/heroes/hero_manager.h"
#include "engine/scene/object.h"
#include "journeys/progression_journey.h"
#include "support/screen_registry.h"

namespace {

using support::Player;
using support::ScreenClient;
using ::testing::Contains;
using ::testing::HasSubstr;

const bool kHeroScreens = [] {
    const auto veteran = [](Player& player) { player.Login("veteran@varnholt.test", "varnholt"); };
    support::RegisterScreen("hero", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Hero");
    });
    support::RegisterScreen("hero selection", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Hero", "Change Hero");
    });
    support::RegisterScreen("hero rename", ScreenClient::Game, [veteran](Player& player) {
        veteran(player);
        player.Tap("Hero", "Rename");
    });
    return true;
}();

class HeroJourney : public progression_journey::ProgressionJourney {
protected:
    army::HeroManager& Heroes() { return *army::HeroManager::instance; }
    bool GraveShown() { return Heroes().imageHeroRip->ActiveSelf(); }
};

TEST_F(HeroJourney, APlayerWithoutAHeroBuysTheVoucherThatTakesTheBrowsedHero) {
    player.Login("new@varnholt.test", "varnholt");
    player.Tap("Hero");
    EXPECT_TRUE(GraveShown());
    EXPECT_EQ(Heroes().selectedHero.TryGet(), nullptr);

    player.Tap("Change Hero", "Next Hero");
    EXPECT_THAT(player.Texts(), Contains("Brenna"));
    player.Tap("Choose Hero");
    EXPECT_TRUE(Shown("Do you want to buy: Oath of Service (300)"));
    player.Tap("YES");
    EXPECT_THAT(LastBody("/api/auth/changehero"), HasSubstr("\"type\":\"buynuse\""));
    ASSERT_NE(Heroes().selectedHero.TryGet(), nullptr);
    EXPECT_EQ(Heroes().selectedHero->data.stats_key, "hero_brenna");
    EXPECT_FALSE(GraveShown());
    EXPECT_THAT(player.Texts(), Contains("Brenna"));
}

TEST_F(HeroJourney, AVeteranRenamesTheHeroWithTheVoucherItOwns) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Hero", "Rename");
    player.Type("Type a name", "Oakheart");
    player.Tap("Done");
    EXPECT_THAT(LastBody("/api/auth/changeheroname"), HasSubstr("\"type\":\"use\""));
    player.Tap("Back");
    EXPECT_THAT(player.Texts(), Contains("Oakheart"));
}

}  // namespace
