// The ally trains spearmen in the Barracks and hurries them with a speed-up; the training survives a restart of
// the client on the way. On the Wall, a trap tier stays shut until its lesson is done, and then traps are built
// at once for gold.
#include <gmock/gmock.h>

#include "army/troops/troop_manager.h"
#include "city/resources/resource_manager.h"
#include "core/timers/time_manager.h"
#include "engine/widgets/button.h"
#include "support/journey.h"
#include "support/screen_registry.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Registers the three training screens while globals are initialised. Each is given as an account
// and a list of taps, which is enough here because no screen needs a drag or other step on the
// way.
const bool kTrainingScreens = [] {
    const std::string ally = "ally@varnholt.test";
    support::RegisterTappedScreen("troop roster", ally, {"TroopRoster", "INFANTRY"});
    support::RegisterTappedScreen("barracks training", ally, {"Barracks", "Train Troops"});
    support::RegisterTappedScreen("wall training", ally, {"Wall", "Build Traps"});
    return true;
}();

class TrainingJourney : public support::Journey {
protected:
    // Fetches the manager on each call, so the helpers below keep working after a test restarts
    // the client.
    army::TroopManager& Troops() { return army::TroopManager::instance.Get(); }
    std::int64_t Owned(const std::string& troopId) {
        const auto row = Troops().GetTroopDataUnit(troopId);
        return row != nullptr ? row->troopAmountTrained : -1;
    }
    // A running training is known by its label, for example "Training X90 Spearman"; the X before
    // the count is part of the match.
    bool Training() {
        const core::TimeManager* time = core::TimeManager::instance.TryGet();
        if (time == nullptr) return false;
        for (const auto& [id, timer] : time->timerDataDic) {
            if (timer->uiData.starts_with("Training X")) return true;
        }
        return false;
    }
    std::int64_t Gold() {
        const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
        return resources != nullptr ? resources->goldValue : -1;
    }
    // Returns up to 400 characters of the log from the last mention of the path, so the fields a
    // test looks for must lie within that stretch. An empty string means the path was not
    // requested.
    std::string LastForm(const std::string& path) {
        const std::string log = server.Control().Get("/control/requests?since=0").body;
        const auto at = log.rfind("\"path\":\"" + path + "\"");
        return at == std::string::npos ? std::string() : log.substr(at, 400);
    }
    // Any name other than "Train" selects the instant button. The string_view makes the comparison
    // go by characters and not by pointer, and a button that does not exist counts as not
    // clickable.
    bool Clickable(const char* button) {
        engine::Button* shown = button == std::string_view("Train") ? Troops().trainTroopButton.TryGet()
                                                                    : Troops().instantTrainTroopButton.TryGet();
        return shown != nullptr && shown->Interactable();
    }
};

TEST_F(TrainingJourney, SpearmenTrainInTheBarracksThroughARestartAndASpeedUp) {
    player.Login("ally@varnholt.test", "varnholt");
    player.Tap("Barracks", "Train Troops");
    EXPECT_THAT(player.Texts(), Contains("Spearman"));
    player.Tap("Next Troop");
    EXPECT_THAT(player.Texts(), Contains("Footman"));
    // Steps back to the spearmen, because the troop on show is the one that Train will order.
    player.Tap("Previous Troop");
    EXPECT_EQ(Owned("infantry_peasants"), 800);
    EXPECT_THAT(player.Texts(), Contains("You have 800"));

    // More than the barracks holds comes down to its capacity when the typing ends, before Train takes the tap.
    player.Type("Troop Count", "100");
    player.Tap("Train");
    // 100 was typed but 90 is sent, so the barracks' capacity is 90 here; the request carries the
    // count as a string.
    EXPECT_THAT(LastForm("/api/auth/addtroopsfortrain"),
                HasSubstr(R"("troop_statistics_id":"infantry_peasants","total_troops_count":"90")"));
    EXPECT_THAT(LastForm("/api/auth/addtroopsfortrain"), HasSubstr(R"("type":"usual")"));
    EXPECT_TRUE(Training());
    EXPECT_THAT(player.Texts(), Contains("Training X90 Spearman"));

    player.Restart();  // the running training is rebuilt from the fetch
    player.Login("ally@varnholt.test", "varnholt");
    ASSERT_TRUE(Training());
    // A single five-minute speed-up is meant to cover what is left of the training, and the wait
    // then lets the timer disappear.
    player.Tap("fast-forward-button", "Use 5 Minute Speed-up", "Use Amount");
    player.PlayUntil([&] { return !Training(); }, "the training's end");
    player.Tap("Barracks", "Train Troops");
    // The 800 owned at the start plus the 90 trained; a restart that lost or repeated the order
    // would give another number.
    EXPECT_EQ(Owned("infantry_peasants"), 890);
    EXPECT_THAT(player.Texts(), Contains("You have 890"));
}

TEST_F(TrainingJourney, ATrapTierOpensWithItsLessonAndInstantBuildsTrapsForGold) {
    player.Login("ally@varnholt.test", "varnholt");
    player.Tap("Wall", "Build Traps");
    EXPECT_THAT(player.Texts(), Contains("Spiked Pit"));
    EXPECT_FALSE(Clickable("Train")) << "the first trap tier waits on its lesson";
    EXPECT_FALSE(Clickable("Instant"));

    // The lesson is marked done on the server directly, and the restart and login that follow make
    // the client load its state afresh.
    server.Control().Post("/control/troops/research",
                          R"({"user":"ally@varnholt.test","title":"UNLOCK_TIER_I_WALL_TRAP"})");
    player.Restart();
    player.Login("ally@varnholt.test", "varnholt");
    // Read after the new login and before the purchase, so the later difference is the price of
    // the traps alone.
    const std::int64_t gold = Gold();
    player.Tap("Wall", "Build Traps");
    ASSERT_TRUE(Clickable("Instant"));
    player.Type("Troop Count", "20");
    player.Tap("Instant");
    EXPECT_THAT(LastForm("/api/auth/addtroopsfortrain"), HasSubstr(R"("type":"instant")"));
    // The exact match relies on the ally owning no traps before this build.
    player.PlayUntil([&] { return Owned("traps_peasants") == 20; }, "the traps to be counted");
    EXPECT_THAT(player.Texts(), Contains("You have 20"));
    // Twenty traps cost 20 gold, one apiece. The gold gets its own wait, so the test does not
    // depend on count and payment showing in the same frame.
    player.PlayUntil([&] { return Gold() == gold - 20; }, "the gold to be paid");
    EXPECT_FALSE(Training()) << "an instant build runs no timer";
}

}  // namespace
