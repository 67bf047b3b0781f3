// The veteran attacks the rival with the army and the hero, as the set-out screen sends it: the march sets out with
// its speed-up and recall, the hero leaves, a restart on each way brings the march back with its time left, the
// rival's castle falls and the army marches home with its speed-up, and the homecoming ends it. A refused attack
// starts nothing and costs nothing.
#include <gmock/gmock.h>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "engine/json/json_io.h"
#include "journeys/march_journey.h"
#include "marches/march_requests/march_requests.h"
#include "world/map_input/kingdom_info.h"

namespace {

using EnumData::MarchTimerTypes;
using ::testing::ElementsAre;

class MarchAttackJourney : public march_journey::MarchJourney {
protected:
    // What the set-out screen would send for this share of the veteran's army.
    marches::RootAttack Body(double share, bool hero) {
        const std::string json = server.Control()
                                     .Get("/control/marches/army?user=veteran&to=rival&share=" + std::to_string(share) +
                                          "&hero=" + (hero ? "1" : "0"))
                                     .body;
        marches::RootAttack body;
        EXPECT_TRUE(engine::ReadJson(json, body)) << json;
        return body;
    }
    static void Aim(const marches::RootAttack& body) {
        world::KingdomInfo& info = *world::KingdomInfo::instance;
        info.recentEnemyUserID = body.other_user_id;
        info.recentEnemyUserName = "rival";
    }
    static bool HeroAvailable() {
        const army::Hero* hero = army::HeroManager::instance->selectedHero.TryGet();
        return hero != nullptr && hero->isAvailable;
    }
};

TEST_F(MarchAttackJourney, TheArmyAndTheHeroTakeTheRivalsCastleAndComeHomeAcrossRestarts) {
    player.Login("veteran@varnholt.test", "varnholt");
    const marches::RootAttack body = Body(0.98, true);
    ASSERT_FALSE(body.user_hero_id.empty());
    ASSERT_EQ(body.attackresources.size(), 4u);
    ASSERT_TRUE(HeroAvailable());
    Aim(body);
    marches::MarchRequests::AttackingEnemy(body);
    player.Settle();
    EXPECT_THAT(LastBody("/api/auth/scheduleforattacktonotheruser"), ::testing::HasSubstr("\"troops_count\":392"));

    const std::vector<std::string> ids = MarchIds();
    ASSERT_EQ(ids.size(), 1u);
    const std::string& id = ids.front();
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForAttacker);
    EXPECT_EQ(March(id)->uiData, "Attacking rival");
    EXPECT_EQ(March(id)->user_hero_stats_key_arr, std::vector<std::string>{body.hero_stat_key});
    EXPECT_EQ(Buttons(id), 2u);
    EXPECT_FALSE(HeroAvailable()) << "the hero went along";
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    const std::int64_t way = March(id)->timeDuration;

    Advance(std::chrono::seconds(5));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForAttacker);
    EXPECT_EQ(Left(id), way - 5);
    EXPECT_EQ(Buttons(id), 2u);

    Advance(std::chrono::seconds(way - 5));
    ASSERT_NE(March(id), nullptr) << "the way home";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);
    EXPECT_EQ(March(id)->uiData, "Returning attack from rival");
    EXPECT_EQ(March(id)->defenderCoordinates, OwnCell());
    EXPECT_EQ(Buttons(id), 1u);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));

    Advance(std::chrono::seconds(6));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::ReturnAttackTimerForAttacker);
    EXPECT_EQ(Left(id), way - 6);

    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr);
    EXPECT_TRUE(Lines().empty());
    player.Settle();
    EXPECT_TRUE(HeroAvailable()) << "the hero is home again";
}

TEST_F(MarchAttackJourney, ARefusedAttackStartsNothingAndAHeroLeftAtHomeStaysAvailable) {
    player.Login("veteran@varnholt.test", "varnholt");
    marches::RootAttack body = Body(0.5, false);
    Aim(body);
    body.attackresources.front().troops_count = 1000000;
    marches::MarchRequests::AttackingEnemy(body);
    player.Settle();
    EXPECT_TRUE(Shown("You do not have that many troops."));
    player.Tap("Ok");
    EXPECT_TRUE(MarchIds().empty());
    EXPECT_TRUE(Lines().empty());

    marches::MarchRequests::AttackingEnemy(Body(0.5, false));
    player.Settle();
    EXPECT_EQ(MarchIds().size(), 1u);
    EXPECT_TRUE(HeroAvailable()) << "the hero stayed at home";
}

}  // namespace
