// The hero: a player without one sees the grave, browses the hero kinds and buys the voucher that takes one;
// a veteran renames the hero with the voucher it owns; XP raises the level on the hero's screen; the shop's
// "Change Hero" voucher opens the choice of heroes; the hero's screens come back after a restart.
#include <gmock/gmock.h>

#include "army/heroes/hero_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "ui/effects/building_portrait.h"

namespace {

using support::Player;
using support::ScreenClient;
using ::testing::Contains;
using ::testing::HasSubstr;

// The lambda runs while the program's globals are initialised, so the three hero screens are
// registered without any test calling for it; the bool only gives that call a place to happen.
// Each callback logs the veteran in before it taps, so a screen can be opened from a fresh client.
// They capture the login helper by value because a reference to it would dangle once this
// initialiser returns.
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

class HeroJourney : public support::Journey {
protected:
    // Looks the manager up again on each call, so a test that restarts the client does not hold on
    // to a reference from before the restart. There is no null check: the manager must exist when
    // this is called.
    army::HeroManager& Heroes() { return *army::HeroManager::instance; }
    bool GraveShown() { return Heroes().imageHeroRip->ActiveSelf(); }
    // Zero stands for both no hero and a hero whose current data is not there yet, so a test that
    // compares levels must first make sure it starts above zero.
    int Level() {
        const army::Hero* hero = Heroes().selectedHero.TryGet();
        return hero != nullptr && hero->currentData != nullptr ? hero->currentData->data.level : 0;
    }
    std::string LevelShown() { return Heroes().currentHeroDescriptionData.heroLevelText->Text(); }
    // The portrait widget reports its subject through Building(), and for a hero that is the stats
    // key, such as "hero_brenna", not the name shown to the player.
    std::string PictureShown() { return Heroes().heroPicture->Building(); }
};

TEST_F(HeroJourney, APlayerWithoutAHeroBuysTheVoucherThatTakesTheBrowsedHero) {
    player.Login("new@varnholt.test", "varnholt");
    player.Tap("Hero");
    EXPECT_TRUE(GraveShown());
    EXPECT_EQ(Heroes().selectedHero.TryGet(), nullptr);

    // One step past the first hero matters: it shows that the purchase takes the hero being
    // browsed and not simply the one the list opens with.
    player.Tap("Change Hero", "Next Hero");
    EXPECT_THAT(player.Texts(), Contains("Brenna"));
    player.Tap("Choose Hero");
    EXPECT_TRUE(Shown("Do you want to buy: Oath of Service (300)"));
    player.Tap("YES");
    // This account holds no voucher, so buying and using go out as one "buynuse" request; an owned
    // voucher is sent as "use".
    EXPECT_THAT(LastBody("/api/auth/changehero"), HasSubstr("\"type\":\"buynuse\""));
    // An assertion that stops the test, because the next line dereferences the hero.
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
    // Going back to the hero's screen makes the check read the name there, not the text just typed
    // into the field.
    player.Tap("Back");
    EXPECT_THAT(player.Texts(), Contains("Oakheart"));
}

TEST_F(HeroJourney, XpFromTheServerRaisesTheLevelOnTheHerosScreen) {
    player.Login("ally@varnholt.test", "varnholt");
    player.Tap("Hero");
    EXPECT_EQ(PictureShown(), "hero_brenna") << "the portrait is the hero's own figure";
    const int before = Level();
    // Rules out the zero that Level() gives for a missing hero, which would make the comparisons
    // below meaningless.
    ASSERT_GT(before, 0);
    EXPECT_EQ(LevelShown(), std::to_string(before));

    // 100 XP more takes the ally's archer from 900 past the next threshold, 930.
    server.Control().Post("/control/grant-xp", R"({"user":"ally@varnholt.test","amount":100})");
    // Waits for exactly one level more: 900 + 100 = 1000 has to pass 930 but stay below the
    // threshold after it. A larger grant could skip this value and the wait would not be met.
    player.PlayUntil([&] { return Level() == before + 1; }, "the level push");
    EXPECT_EQ(LevelShown(), std::to_string(before + 1));
}

TEST_F(HeroJourney, TheShopsChangeHeroVoucherOpensTheChoiceOfHeroesAndIsSpentThere) {
    player.Login("new@varnholt.test", "varnholt");
    player.Tap("Items", "Shop");
    player.Tap("Other", "Buy Oath of Service", "Buy Amount");
    // The voucher is bought beforehand here, so the choice of heroes is reached from the item
    // itself and the question that follows says "use" and names no price.
    player.Tap("Items", "Use Oath of Service");  // the Other tab stays chosen
    EXPECT_THAT(player.Texts(), Contains("Choose a Hero"));
    player.Tap("Choose Hero");
    EXPECT_TRUE(Shown("Do you want to use: Oath of Service"));
    player.Tap("YES");
    EXPECT_THAT(LastBody("/api/auth/changehero"), HasSubstr("\"type\":\"use\""));
    ASSERT_NE(Heroes().selectedHero.TryGet(), nullptr);
    // Nobody tapped "Next Hero", so the hero taken is the one the choice opens with.
    EXPECT_EQ(Heroes().selectedHero->data.stats_key, "hero_aldric");
    EXPECT_FALSE(GraveShown());
}

TEST_F(HeroJourney, TheHerosScreensWorkAgainAfterARestart) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Hero");
    EXPECT_THAT(player.Texts(), Contains("Sir Aldric"));
    player.Restart();
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Hero");
    EXPECT_THAT(player.Texts(), Contains("Sir Aldric"));
    EXPECT_EQ(PictureShown(), "hero_aldric");
    player.Tap("Change Hero", "Next Hero");
    EXPECT_THAT(player.Texts(), Contains("Brenna"));
    player.Tap("Back");  // back to the player's hero, unchanged
    EXPECT_THAT(player.Texts(), Contains("Sir Aldric"));
    // Checks the selected hero itself as well as the screen, since browsing to Brenna must change
    // neither.
    EXPECT_EQ(Heroes().selectedHero->data.stats_key, "hero_aldric");
    player.Tap("Rename");
    EXPECT_THAT(player.Texts(), Contains("Sir Aldric")) << "the rename shows the name the hero goes by";
}

TEST_F(HeroJourney, APlayerWhoseHeroIsCapturedIsToldAndSeesItInIrons) {
    // The veteran holds a prison; the rival's hero is taken to it.
    player.Login("rival@varnholt.test", "varnholt");
    player.Tap("Hero");
    // The starting pose is pinned first, so the later wait for the captured pose proves a change.
    EXPECT_EQ(Heroes().heroPicture->Pose(), art::HeroPose::Standing);
    // This control call names both players by the short account name, while the XP grant takes the
    // full login address.
    server.Control().Post("/control/capture", R"({"captor":"veteran","owner":"rival"})");
    player.Wait("Hero got captured");
    player.Tap("OK");
    // The captives refetch the hero, whose record now says it is held.
    player.PlayUntil([&] { return Heroes().heroPicture->Pose() == art::HeroPose::Captured; }, "the hero in irons");
    EXPECT_FALSE(Heroes().selectedHero->isAvailable);
}

}  // namespace
