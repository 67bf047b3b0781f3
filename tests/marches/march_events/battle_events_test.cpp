// The battle pushes on both sides: an attack seen coming once however often it is told, the result by the
// player's role, the return and the winner, a rally's members going home, and a scout's three stages.
#include <gtest/gtest.h>

#include "marches/march_events/battle_events.h"
#include "marches/march_events/scout_timer_master.h"
#include "marches/march_fixture.h"
#include "marches/march_timers/march_hooks.h"

namespace {

using EnumData::MarchTimerTypes;
using marches::BattleEvents;
using marches_test::MarchTest;

// Feeds JSON pushes to the battle and scout handlers and reads the result back from the fixture. A
// push can change the march timers found by id through March(), the drawn lines, the tower's
// warnings and the popups gathered in shown. Battle pushes share the id w1, so a result lands on
// the attack announced before it, and a case that reuses the id must clear away what the last one
// left.
class BattleEventsTest : public MarchTest {
protected:
    // The pushes fetch the player's hero again; without a hero manager there is nothing to fetch.
    void SetUp() override {
        // The base fixture has to run first, because heroes is dereferenced right after it. The
        // pointer is then cleared so that it does not go on naming a destroyed object.
        MarchTest::SetUp();
        engine::Destroy(*heroes);
        heroes = nullptr;
        Frame();
    }

    // A battle push of a single attack between the veteran's castle at (100, 200) and the rival's at (110, 200).
    static std::string War(const std::string& winner, int returnTroop, const std::string& attacker = "rival",
                           const std::string& defender = "veteran", const std::string& type = "SoloAttack") {
        // The places stay with the roles: swapping the two usernames makes the player the attacker
        // but leaves the attacker at (110, 200). The total time of 40 and the return time of 30
        // differ on purpose of the checks, which can then tell which one a timer took. The
        // arguments go into the JSON unescaped, so they must not contain quotes.
        return R"({"message":"Words","type":")" + type + R"(","winner":")" + winner +
               R"(","timer_id":"w1","total_time":40,"return_time":30,"attacker_x":110,"attacker_y":200,)"
               R"("defender_x":100,"defender_y":200,"attacker_username":")" +
               attacker + R"(","defender_username":")" + defender + R"(","return_troop":)" +
               std::to_string(returnTroop) + R"(,"attacker_hero_stat_key":"hero_aldric","defender_hero_stat_key":""})";
    }
    static std::string Coming(const std::string& type = "SoloAttack") {
        // It carries no defender place, so the target that the test reads back has to come from
        // the player's own castle. The id is the same w1 that War() uses.
        return R"({"timer_id":"w1","attack_in_time":40,"attacker_x":110,"attacker_y":200,"attacker_username":"rival",)"
               R"("type":")" +
               type +
               R"(","attacker_hero_stat_key":"hero_aldric","attacker_hero_level":7,"attacker_hero_name":"Aldric",)"
               R"("alliance_tag":"ASH","attacker_troops_data":[{"troop_statistics_id":"infantry_peasants",)"
               R"("troop_trained_id":"tt9","troop_count":50}]})";
    }
};

TEST_F(BattleEventsTest, AnAttackComingIsWarnedAndShownOnceHoweverOftenItIsTold) {
    BattleEvents::WarJustStartedToComeTowardsDefender(Coming());
    // Same id, same content: if a repeat were taken as a new attack, the counts of one line, one
    // row and one warning below would not hold.
    BattleEvents::WarJustStartedToComeTowardsDefender(Coming());
    const core::KingdomViewTimerDataUnit* march = March("w1");
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->marchType, MarchTimerTypes::AttackTimerForDefender);
    EXPECT_EQ(march->uiData, "Getting attack from rival");
    EXPECT_EQ(march->attackerCoordinates, glm::ivec2(110, 200));
    EXPECT_EQ(march->defenderCoordinates, glm::ivec2(100, 200)) << "the own castle";
    EXPECT_EQ(march->timeDuration, 40);
    EXPECT_EQ(LinesShown(), 1u);
    EXPECT_EQ(RowsIn(timers->attackParentTimerHolder), 1u);
    ASSERT_EQ(tower->watchTowerDataHolder.size(), 1u);
    const marches::WatchTowerDataHolder& warning = tower->watchTowerDataHolder.at("w1");
    EXPECT_EQ(warning.marchPurpose, "Attacking");
    EXPECT_EQ(warning.userCoordinates, "X: 110, Y: 200");
    // The warning holds the attack_in_time of 40 as text, while the march above holds it as a
    // number.
    EXPECT_EQ(warning.arrivalTime, "40");
    EXPECT_EQ(warning.heroLevel, 7);
    ASSERT_TRUE(warning.troopData.has_value());
    EXPECT_EQ(warning.troopData->at(0).troop_count, 50);

    // The timer and the warning are kept apart, so both are removed by hand. With w1 still known,
    // the rally push could pass for another repeat and the purpose read below might be the first
    // attack's.
    timers->DeleteTimerWithID("w1");
    tower->DeleteWatchTowerNotification("w1");
    BattleEvents::WarJustStartedToComeTowardsDefender(Coming("RallyAttack"));
    EXPECT_EQ(tower->watchTowerDataHolder.at("w1").marchPurpose, "Ralling");
}

TEST_F(BattleEventsTest, TheResultFollowsTheRoleTheReturnAndTheWinner) {
    // One row is one result push. The defender flag picks both the handler and the side the
    // player's name stands on; an empty next means that no march may remain under w1. The popups
    // are compared as a whole, so an empty list demands silence.
    struct Case {
        std::string winner;
        int returnTroop;
        bool defender;
        std::optional<MarchTimerTypes> next;  // the stage that follows under the attack's id
        std::vector<std::string> popups;
    };
    const std::string prison = "Prison is not available, so hero is returning !";
    // In these rows a return_troop of 0 or a tie leaves no next stage on either side. A peace
    // shield gives the same way home as an attacker's win but differs in the attacker's popup. A
    // winner no rule knows, such as Nobody, starts and shows nothing.
    const Case cases[] = {
        {"Defender", 1, true, MarchTimerTypes::heroPardon, {prison}},
        {"Attacker", 1, true, MarchTimerTypes::ReturnAttackTimerForDefender, {"Words"}},
        {"Tie", 1, true, std::nullopt, {"Words"}},
        {"Failed_Due_to_Defender_peace_sheild_on", 1, true, MarchTimerTypes::ReturnAttackTimerForDefender, {"Words"}},
        {"Defender", 0, true, std::nullopt, {"Words"}},
        {"Attacker", 0, true, std::nullopt, {}},
        {"Defender", 0, false, std::nullopt, {"Words"}},
        {"Defender", 1, false, MarchTimerTypes::heroReturning, {}},
        {"Attacker", 1, false, MarchTimerTypes::ReturnAttackTimerForAttacker, {}},
        {"Tie", 1, false, std::nullopt, {}},
        {"Failed_Due_to_Defender_peace_sheild_on", 1, false, MarchTimerTypes::ReturnAttackTimerForAttacker, {"Words"}},
        {"Nobody", 1, false, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner + " " + std::to_string(c.returnTroop) + (c.defender ? " defender" : " attacker"));
        // Puts a march under w1 before each result, in the attacker rows too. A null March("w1")
        // afterwards therefore proves that the result ended it, not merely that none was started.
        BattleEvents::WarJustStartedToComeTowardsDefender(Coming());
        // Drops whatever the announcement showed, so the comparison below sees the result's popups
        // alone.
        shown.clear();
        const std::string json =
            c.defender ? War(c.winner, c.returnTroop) : War(c.winner, c.returnTroop, "veteran", "rival");
        c.defender ? BattleEvents::WarOverForDefender(json) : BattleEvents::WarOverForAttacker(json);
        const core::KingdomViewTimerDataUnit* next = March("w1");
        EXPECT_EQ(next != nullptr, c.next.has_value());
        // The expectation above does not stop the test, so both sides are checked again before
        // they are dereferenced.
        if (next != nullptr && c.next) {
            EXPECT_EQ(next->marchType, *c.next);
            // On the way home the attacker fields hold the start and the defender fields the end,
            // the reverse of the push, where the attacker stands at (110, 200).
            EXPECT_EQ(next->attackerCoordinates, glm::ivec2(100, 200)) << "from the defender's castle";
            EXPECT_EQ(next->defenderCoordinates, glm::ivec2(110, 200));
        }
        EXPECT_EQ(shown, c.popups);
        if (c.defender) EXPECT_TRUE(tower->watchTowerDataHolder.empty()) << "the warning goes with the result";
        if (next != nullptr) timers->DeleteTimerWithID("w1");
        // Attacker rows make no claim about the warning, so it is cleared here for them. Left in
        // place, it or the timer would make the next row's announcement a repeat.
        tower->watchTowerDataHolder.clear();
        Frame();
        EXPECT_EQ(LinesShown(), 0u);
    }
}

TEST_F(BattleEventsTest, TheAttackersWayHomeHasItsSpeedUpAndEndsWithTheHomecoming) {
    // No march runs under w1 yet, so the way home is built from the push alone.
    BattleEvents::WarOverForAttacker(War("Attacker", 1, "veteran", "rival"));
    const core::KingdomViewTimerDataUnit* home = March("w1");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->uiData, "Returning attack from rival");
    // This is the push's return_time, not its total_time of 40.
    EXPECT_EQ(home->timeDuration, 30);
    EXPECT_TRUE(home->onTimerUpdated);
    auto* bar = home->timerToDestroy->GetComponent<core::TimerScript>();
    EXPECT_EQ(bar->buttons.size(), 1u) << "speed-up alone";
    EXPECT_FALSE(Marker(*home)->prison->ActiveSelf()) << "no captive";
    // The homecoming removes the timer, so home and bar must not be read after this call.
    BattleEvents::TroopsReturnedFromWarForAttacker(War("Attacker", 1, "veteran", "rival"));
    Frame();
    EXPECT_EQ(March("w1"), nullptr);
    EXPECT_EQ(LinesShown(), 0u);
    // Late, or for a march the player never saw: nothing is left behind.
    BattleEvents::TroopsReturnedFromWarForDefender(War("Attacker", 1, "veteran", "rival"));
    // The player is neither of the two named here, and no troops return either.
    BattleEvents::WarOverForAttacker(War("Attacker", 0, "someone", "else"));
    Frame();
    EXPECT_EQ(LinesShown(), 0u);
    EXPECT_TRUE(timers->timerDataDic.empty());
}

TEST_F(BattleEventsTest, ARallysMembersWhoseTroopsComeBackAreSeenGoingHomeEachUnderItsOwnId) {
    // The rally has its own id and hero keys, and each member entry has an id of its own. The
    // second member has a return_troop of 0 and no place to go to, so m2 must get no march.
    const std::string json = R"({"type":"RallyAttack","winner":"Attacker","timer_id":"r1","return_troop":1,)"
                             R"("attacker_username":"lead","attacker_hero_stat_key":"hero_aldric",)"
                             R"("defender_hero_stat_key":"x","member_data":[)"
                             R"({"return_troop":1,"member_x":5,"member_y":6,"timer_id":"m1","total_return_time":20,)"
                             R"("member_username":"lead","defender_hero_stat_key":"hero_aldric"},)"
                             R"({"return_troop":0,"timer_id":"m2","member_username":"two"},)"
                             R"({"return_troop":1,"member_x":7,"member_y":8,"timer_id":"m3","total_return_time":25,)"
                             R"("member_username":"three","defender_hero_stat_key":""}]})";
    BattleEvents::WarOverForDefender(json);
    ASSERT_NE(March("m1"), nullptr);
    EXPECT_EQ(March("m2"), nullptr);
    ASSERT_NE(March("m3"), nullptr);
    EXPECT_EQ(March("m1")->user_hero_stats_key_arr, (std::vector<std::string>{"hero_aldric", "hero_aldric"}));
    // The first key is the rally's attacker hero for both members. The second is the member's own
    // defender key for m1, while m3 falls back to the rally's x.
    EXPECT_EQ(March("m3")->user_hero_stats_key_arr, (std::vector<std::string>{"hero_aldric", "x"}));
    // Both marches carry two keys, yet only m1 shows the prison, so the number of keys alone does
    // not decide it.
    EXPECT_TRUE(Marker(*March("m1"))->prison->ActiveSelf());
    EXPECT_FALSE(Marker(*March("m3"))->prison->ActiveSelf());
    // The push names no defender place; the march starts from the player's own castle.
    EXPECT_EQ(March("m3")->attackerCoordinates, glm::ivec2(100, 200));
    EXPECT_EQ(March("m3")->uiData, "Got attacked from three");
}

TEST_F(BattleEventsTest, AScoutIsSeenOnBothSidesAndItsHomecomingRefreshesTheReports) {
    int refreshed = 0;
    // The counter is a local captured by reference, so the hook may only be called while this test
    // runs.
    marches::MarchHooks::Get().RefreshScoutingData = [&] { ++refreshed; };
    // The usernames stay A and D and only the ids change, so the player's side follows from the id
    // u_me. The execution_time of 5 is there to show that the march does not take it over.
    const auto push = [](const std::string& type, const std::string& attacker, const std::string& defender) {
        marches::ScoutEvents::UserGettingScoutedResponse(
            R"({"timer_id":"s1","attacker_username":"A","defender_username":"D","attacker_id":")" + attacker +
            R"(","defender_id":")" + defender +
            R"(","total_time":12,"execution_time":5,"attacker_x":1,"attacker_y":2,)"
            R"("defender_x":3,"defender_y":4,"type":")" +
            type + R"(","alliance_tag":"ASH"})");
    };
    // Scouted: warned, then the crow seen going home, then gone.
    push("JustStartedScounting", "u_x", "u_me");
    ASSERT_NE(March("s1"), nullptr);
    EXPECT_EQ(March("s1")->uiData, "Scouted by A");
    EXPECT_EQ(March("s1")->executedTime, 0) << "a march from a push starts at 0";
    EXPECT_TRUE(tower->HasWarning("s1"));
    push("ScountingCompleted", "u_x", "u_me");
    EXPECT_FALSE(tower->HasWarning("s1"));
    EXPECT_EQ(March("s1")->marchType, MarchTimerTypes::ReturnScoutingTimerForDefender);
    // The crow starts home from the defender's place in the push, (3, 4).
    EXPECT_EQ(March("s1")->attackerCoordinates, glm::ivec2(3, 4));
    push("ScouterTroopReturned", "u_x", "u_me");
    EXPECT_EQ(March("s1"), nullptr);
    EXPECT_EQ(refreshed, 1);
    // The scout's owner: the way home with its speed-up.
    push("ScountingCompleted", "u_me", "u_x");
    ASSERT_NE(March("s1"), nullptr);
    EXPECT_EQ(March("s1")->uiData, "Returning after scouting D");
    EXPECT_EQ(March("s1")->timerToDestroy->GetComponent<core::TimerScript>()->buttons.size(), 1u);
    // A stage no rule names must leave the running march alone.
    push("SomethingElse", "u_me", "u_x");
    EXPECT_NE(March("s1"), nullptr);
}

}  // namespace
