// The city by taps: a farm built and finished free, the stronghold raised once its wall is, and a prison ordered,
// kept across a restart, cancelled, built again and taken down.
#include <gmock/gmock.h>

#include "city/buildings/building_manager.h"
#include "city/buildings/plot_element_3d.h"
#include "city/production/farm_manager_deux.h"
#include "city/registries/prison_manager_deux.h"
#include "city/screens/building_selection_element_neo.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "support/journey.h"
#include "support/screen_registry.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The building screens, for the sweep: each opened by taps on the ally's city.
const bool kCityScreens = [] {
    const std::string ally = "ally@varnholt.test";
    support::RegisterTappedScreen("urban buildings", ally, {"urban_8"});
    // The farm plot lies behind the chat strip at the first view: the view is lifted a little before the tap.
    support::RegisterScreen("rural buildings", support::ScreenClient::Game, [ally](support::Player& player) {
        player.Login(ally, "varnholt");
        player.Drag({360.0f, 700.0f}, {360.0f, 550.0f});
        player.Tap("rural_10");
    });
    support::RegisterTappedScreen("building description", ally, {"urban_8", "Barracks"});
    support::RegisterTappedScreen("building modifier", ally, {"Stronghold"});
    support::RegisterTappedScreen("building upgrade", ally, {"Stronghold", "Upgrade"});
    return true;
}();

class CityJourney : public support::Journey {
protected:
    city::BuildingManager& City() { return *city::BuildingManager::instance; }

    int Level(const std::string& plot) { return City().GetBuildingLevelFromPlotID(plot); }
    bool Occupied(const std::string& plot) { return City().FindPlot(plot)->isOccupied; }

    // The construction timer of the building on the plot, or null.
    std::shared_ptr<core::TimerDataUnit> TimerOn(const std::string& plot) {
        for (const auto& [id, timer] : core::TimeManager::instance->timerDataDic) {
            if (timer->isBuildingTimer && timer->plot_id == plot) return timer;
        }
        return nullptr;
    }

    // Taps one of a timer bar's option buttons where it stands on screen.
    void TapOption(const engine::Handle<engine::Button>& option) {
        ASSERT_TRUE(option.Alive());
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.object == &option->Owner()) {
                player.TapAt(control.rect.Center());
                return;
            }
        }
        FAIL() << "the option button is not on screen";
    }

    void LoginAlly() { player.Login("ally@varnholt.test", "varnholt"); }
};

TEST_F(CityJourney, AFarmIsBuiltAndFinishedFree) {
    LoginAlly();
    player.Drag({360.0f, 700.0f}, {360.0f, 550.0f});  // the plot lies behind the chat strip at the first view
    player.Tap("rural_10", "Farm", "Build");
    EXPECT_THAT(LastBody("/api/auth/userbuildings"), HasSubstr(R"("plot_id":"rural_10")"));
    EXPECT_THAT(LastBody("/api/auth/userbuildings"), HasSubstr(R"("building_id":"Farm")"));
    EXPECT_THAT(LastBody("/api/auth/userbuildings"), HasSubstr(R"("type":"usual")"));
    const auto timer = TimerOn("rural_10");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(City().FindPlot("rural_10")->isUnderConstruction);
    EXPECT_EQ(Level("rural_10"), 0);

    Advance(std::chrono::seconds(1));  // a first construction is short: the free finish is offered at once
    TapOption(timer->freeTimerOptions);
    EXPECT_THAT(LastBody("/api/auth/freeupdatebuilding"), HasSubstr(timer->timerDicID));
    // The answer and the server's completion push come by two ways, in either order.
    player.PlayUntil([&] { return Level("rural_10") == 1; }, "the completion of the farm");
    EXPECT_EQ(TimerOn("rural_10"), nullptr);
    Advance(std::chrono::seconds(2));
    EXPECT_EQ(Level("rural_10"), 1) << "the server's completion raises the level once";
    EXPECT_FALSE(City().FindPlot("rural_10")->isUnderConstruction);
    EXPECT_EQ(city::FarmManagerDeux::instance->plotToLevelDic.at("rural_10"), 1);

    player.Tap("rural_10");
    EXPECT_THAT(player.Texts(), Contains("Farm"));
    EXPECT_THAT(player.Texts(), Contains("1")) << "the modifier screen shows the level it stands at";
    EXPECT_THAT(player.Texts(), Contains("Producing..."));
}

TEST_F(CityJourney, TheStrongholdWaitsForItsWallThenRisesAtOnce) {
    LoginAlly();
    player.Tap("Stronghold", "Upgrade");
    EXPECT_THAT(player.Texts(), Contains("Require Level 3 Wall"));
    EXPECT_FALSE(City().upgradeButton->Interactable());
    EXPECT_FALSE(City().instantUpgradeButton->Interactable());
    player.Tap("Back");

    player.Tap("Wall", "Upgrade", "Instant");
    EXPECT_EQ(Level("special_wall"), 3);
    EXPECT_EQ(TimerOn("special_wall"), nullptr) << "an instant upgrade runs no timer";

    player.Tap("Stronghold", "Upgrade");
    EXPECT_TRUE(City().upgradeButton->Interactable());
    EXPECT_TRUE(City().instantUpgradeButton->Interactable());
    player.Tap("Instant");
    EXPECT_EQ(Level("special_stronghold"), 4);
    EXPECT_EQ(city::StrongholdManagerDeux::instance->GetMaxLevelAvailable(), 4);
}

TEST_F(CityJourney, ASinglePrisonIsKeptAcrossARestartCancelledBuiltAgainAndTakenDown) {
    LoginAlly();
    player.Tap("urban_8", "Prison", "Build");
    ASSERT_NE(TimerOn("urban_8"), nullptr);
    player.Tap("urban_9");
    EXPECT_FALSE(City().GetBuildingSelectionElementFromBuildingID("Prison")->Owner().ActiveSelf())
        << "a single building leaves the list once ordered";
    player.Tap("Back");

    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    const auto restored = TimerOn("urban_8");
    ASSERT_NE(restored, nullptr) << "the construction comes back with the city";
    EXPECT_THAT(player.Texts(), Contains("Prison"));

    TapOption(restored->cancelTimerOptions);
    EXPECT_EQ(TimerOn("urban_8"), nullptr);
    EXPECT_FALSE(Occupied("urban_8"));
    EXPECT_FALSE(city::PrisonManagerDeux::instance->plotToLevelDic.contains("urban_8"))
        << "a cancelled first construction leaves its registry";

    player.Tap("urban_8", "Prison", "Instant");
    EXPECT_EQ(Level("urban_8"), 1);
    player.Tap("Prison", "Deconstruct", "Yes");
    Advance(std::chrono::seconds(15));  // the dust settles, then the plot takes taps again
    EXPECT_FALSE(Occupied("urban_8"));
    player.Tap("urban_8");
    EXPECT_THAT(player.Texts(), Contains("Prison")) << "the plot is empty and takes taps; the prison is listed";
}

}  // namespace
