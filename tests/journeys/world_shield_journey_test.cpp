// The own castle's popup raises a peace shield with an item from the shop's War tab: its countdown, the dome over
// the city and the river's blue; a restart finds it running; the end push takes all of it away.
#include <gmock/gmock.h>

#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "journeys/world_popup_journey.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace {

using ::testing::HasSubstr;

class ShieldJourney : public world_journey::MapJourney {
protected:
    static world::PeaceShieldManager& Ambience() { return *world::PeaceShieldManager::instance; }
    static bool DomeShown() {
        const engine::Object* dome = Ambience().waterDirColorPeaceShieldOn.objectGO.TryGet();
        return dome != nullptr && dome->ActiveSelf();
    }
    static bool CountdownRuns() {
        const auto& timers = core::TimeManager::instance->timerDataDic;
        for (const auto& [id, timer] : timers) {
            if (timer->uiData == "Peace Shield in On") return true;
        }
        return false;
    }
};

TEST_F(ShieldJourney, AShieldFromTheShopStandsOverARestartAndEndsWithItsPush) {
    player.Login("veteran@varnholt.test", "varnholt");
    OpenMap();
    TapCell(OwnCell());
    player.Tap("ActivatePeaceShield");
    player.Tap("Use Peace Shield (5 minutes)");
    EXPECT_THAT(LastBody("/api/auth/scheduleforpeacesheild"),
                HasSubstr(R"("total_time":"300","shop_id":"shop_peace_shield_5_minutes","type":"use")"));
    EXPECT_TRUE(CountdownRuns());
    EXPECT_TRUE(world::PeaceShieldManager::OwnShieldUp());
    EXPECT_TRUE(DomeShown());
    EXPECT_GT(Ambience().waterMaterial->color.a, 0.0f) << "the river takes the shield's blue";

    player.Restart();
    player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    EXPECT_TRUE(CountdownRuns());
    EXPECT_TRUE(world::PeaceShieldManager::OwnShieldUp());

    Advance(std::chrono::seconds(301));
    EXPECT_FALSE(CountdownRuns());
    EXPECT_FALSE(world::PeaceShieldManager::OwnShieldUp());
    EXPECT_FALSE(DomeShown());
    EXPECT_EQ(Ambience().waterMaterial->color.a, 0.0f);
}

}  // namespace
