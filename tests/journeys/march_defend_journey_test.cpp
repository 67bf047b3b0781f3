// The rival attacks the veteran: the watchtower warns and the attack is seen coming along its line; a restart
// brings both back with the time left; the same push told twice, a push late or for a march nobody knows leave no
// second bar, line or warning; the veteran's castle beats the rival's few and the rival's hero walks home alone.
// When the rival hurries its attack the veteran sees it come sooner, and when the rival calls it back the line turns
// where the army stands and the warning goes.
#include <gmock/gmock.h>

#include "journeys/march_journey.h"

namespace {

using EnumData::MarchTimerTypes;
using ::testing::ElementsAre;

class MarchDefendJourney : public march_journey::MarchJourney {};

TEST_F(MarchDefendJourney, AnAttackIsWarnedSeenComingRestoredAndBeatenWithoutLeavingAnythingBehind) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string body =
        Control("/control/marches/attack", R"({"from":"rival","to":"veteran","share":0.1,"hero":true})");
    const std::string id = Field(body, "timer_id");
    const std::int64_t way = std::stoll(Field(body, "total_time"));
    player.Settle();
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForDefender);
    EXPECT_EQ(March(id)->uiData, "Getting attack from rival");
    EXPECT_EQ(March(id)->defenderCoordinates, OwnCell());
    EXPECT_EQ(Buttons(id), 0u);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    EXPECT_THAT(Warnings(), ElementsAre(id));
    const marches::WatchTowerDataHolder& warning = marches::WatchTowerManager::instance->watchTowerDataHolder.at(id);
    EXPECT_EQ(warning.userName, "rival");
    EXPECT_EQ(warning.marchPurpose, "Attacking");
    EXPECT_EQ(warning.allianceTag, "ASH");

    Advance(std::chrono::seconds(4));
    RestartIntoTheWorld();
    ASSERT_NE(March(id), nullptr) << "restored";
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForDefender);
    EXPECT_EQ(Left(id), way - 4);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    EXPECT_THAT(Warnings(), ElementsAre(id));

    // The push again, as a second copy of the same news: nothing more stands.
    const std::string again = R"({"user":"veteran","event":"informtodefenderonattack","payload":{"timer_id":")" + id +
                              R"(","attack_in_time":)" + std::to_string(way) +
                              R"(,"attacker_x":262,"attacker_y":312,"attacker_username":"rival","type":"SoloAttack"}})";
    Control("/control/push", again);
    player.Settle();
    EXPECT_EQ(Left(id), way - 4);
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));
    EXPECT_THAT(Warnings(), ElementsAre(id));

    // The rival's tenth falls at the walls; its hero walks home alone, and the warning goes.
    Advance(std::chrono::seconds(way - 4));
    EXPECT_TRUE(Shown("Prison is not available, so hero is returning !"));
    player.Tap("OK");
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::heroPardon);
    EXPECT_EQ(March(id)->attackerCoordinates, OwnCell());
    EXPECT_TRUE(Warnings().empty());
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));

    Advance(std::chrono::seconds(way));
    EXPECT_EQ(March(id), nullptr);
    // Late, and for a march nobody knows: logged, and nothing built.
    Control("/control/push", R"({"user":"veteran","event":"informtodefender","payload":{"timer_id":")" + id +
                                 R"(","type":"SoloAttack","winner":"Attacker","return_troop":1,)"
                                 R"("attacker_username":"rival","defender_username":"veteran"}})");
    Control("/control/push", R"({"user":"veteran","event":"informtoscoutinguser","payload":{"timer_id":"nobody",)"
                             R"("type":"ScountingCompleted"}})");
    player.Settle();
    Advance(std::chrono::seconds(2));
    EXPECT_TRUE(MarchIds().empty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(MarchDefendJourney, TheRivalHurriesItsAttackThenRecallsItAndTheLineTurnsAndTheWarningGoes) {
    player.Login("veteran@varnholt.test", "varnholt");
    const std::string body = Control("/control/marches/attack", R"({"from":"rival","to":"veteran","share":0.1})");
    const std::string id = Field(body, "timer_id");
    const std::int64_t way = std::stoll(Field(body, "total_time"));
    player.Settle();
    ASSERT_NE(March(id), nullptr);
    const glm::ivec2 rivalCastle = March(id)->attackerCoordinates;
    Advance(std::chrono::seconds(4));

    const std::string sped = Control("/control/marches/speedup", R"({"user":"rival","timer_id":")" + id + R"("})");
    player.Settle();
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(Left(id), way - std::stoll(Field(sped, "execution_time")));
    EXPECT_LT(Left(id), way - 4);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForDefender);
    EXPECT_EQ(Buttons(id), 0u);
    EXPECT_THAT(Warnings(), ElementsAre(id));

    const std::string recalled = Control("/control/marches/recall", R"({"user":"rival","timer_id":")" + id + R"("})");
    player.Settle();
    ASSERT_NE(March(id), nullptr);
    EXPECT_EQ(March(id)->marchType, MarchTimerTypes::AttackTimerForDefender) << "the other party's kind stays";
    EXPECT_EQ(March(id)->uiData, "Getting attack from rival");
    EXPECT_EQ(March(id)->defenderCoordinates, rivalCastle) << "the line turns back to the rival's castle";
    EXPECT_NE(March(id)->attackerCoordinates, OwnCell());
    EXPECT_NE(March(id)->attackerCoordinates, rivalCastle);
    EXPECT_EQ(Left(id), std::stoll(Field(recalled, "total_time")));
    EXPECT_EQ(Buttons(id), 0u);
    EXPECT_TRUE(Warnings().empty()) << "the warning is gone";
    EXPECT_THAT(Lines(), ElementsAre("AttackBattalion"));

    Advance(std::chrono::seconds(Left(id) + 1));
    EXPECT_EQ(March(id), nullptr) << "the rival's army is home";
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
