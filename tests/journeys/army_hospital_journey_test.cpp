// The ally's troops come back wounded: the Hospital turns, the player selects every wounded row and heals them,
// the healing counts down, and when it ends the list is empty and the roster has its troops again.
#include <gmock/gmock.h>

#include "army/troops/troop_manager.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/level_holders.h"
#include "core/timers/time_manager.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "support/journey.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The ally's Hospital has to stand on this plot: HospitalTurns() finds the building by it, and
// with nothing there it would report a Hospital at rest.
constexpr const char* kHospitalPlot = "urban_4";

class HospitalJourney : public support::Journey {
protected:
    // Gives -1 when the roster has no row for the troop, which keeps "not loaded yet" apart from a
    // true count of zero.
    std::int64_t Owned(const std::string& troopId) {
        const auto row = army::TroopManager::instance.Get().GetTroopDataUnit(troopId);
        return row != nullptr ? row->troopAmountTrained : -1;
    }
    // The Hospital's turning parts run while wounded wait in it.
    bool HospitalTurns() {
        // Each link from the city to the animator may be missing, and any gap reads as not
        // turning. A false result alone therefore doesn't prove the building was found; the wait
        // for true after the wounding does.
        const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
        engine::Object* building =
            city != nullptr ? city->GetBuildingWorldGameObjectFromPlotID(kHospitalPlot) : nullptr;
        const auto* holders =
            building != nullptr ? building->GetComponentInChildren<city::LevelHolders>(true) : nullptr;
        const engine::Animator* turning = holders != nullptr ? holders->eventAnimation.TryGet() : nullptr;
        return turning != nullptr && turning->Enabled();
    }
    // Recognises a healing only by the start of its timer's text, so rewording that label would
    // break the waits below.
    bool Healing() {
        const core::TimeManager* time = core::TimeManager::instance.TryGet();
        if (time == nullptr) return false;
        for (const auto& [id, timer] : time->timerDataDic) {
            if (timer->uiData.starts_with("Healing ")) return true;
        }
        return false;
    }
    // Searches the server's whole request log from the end, so the latest request to the path
    // wins. The cut starts at the path and runs at most 400 characters; with no such request the
    // result is empty and a substring check fails plainly.
    std::string LastForm(const std::string& path) {
        const std::string log = server.Control().Get("/control/requests?since=0").body;
        const auto at = log.rfind("\"path\":\"" + path + "\"");
        return at == std::string::npos ? std::string() : log.substr(at, 400);
    }
};

TEST_F(HospitalJourney, WoundedSpearmenAreSelectedHealedAndCountedAgainWhenTheHealingEnds) {
    player.Login("ally@varnholt.test", "varnholt");
    player.Tap("TroopRoster");  // the roster counts the troops
    player.PlayUntil([&] { return Owned("infantry_peasants") > 0; }, "the roster's counts");
    const std::int64_t before = Owned("infantry_peasants");
    // The wounding takes 60 spearmen, so the ally must own more than that beforehand.
    ASSERT_GT(before, 60);
    player.Tap("Back");
    EXPECT_FALSE(HospitalTurns());

    server.Control().Post("/control/wound", R"({"user":"ally@varnholt.test","troops":{"infantry_peasants":60}})");
    player.PlayUntil([&] { return HospitalTurns(); }, "the Hospital to turn");

    player.Tap("Hospital");
    EXPECT_THAT(player.Texts(), Contains("Spearman"));
    player.Tap("Select all");
    player.Tap("Heal");
    EXPECT_THAT(LastForm("/api/auth/scheduleforheal"), HasSubstr("infantry_peasants"));
    player.PlayUntil([&] { return Healing(); }, "the healing's timer");

    // Jumps the clock instead of waiting; the healing of 60 spearmen has to fit within these two
    // hours.
    player.Advance(std::chrono::hours(2));
    player.PlayUntil([&] { return !Healing(); }, "the healing's end");
    EXPECT_THAT(player.Texts(), Contains("No wounded troops wait here."));
    EXPECT_FALSE(HospitalTurns());
    player.Tap("Back");
    player.Tap("TroopRoster");
    // Compares with the count read before the wounding, so all 60 must return, no more and no
    // fewer.
    player.PlayUntil([&] { return Owned("infantry_peasants") == before; }, "the healed spearmen to be counted");
}

}  // namespace
