// The rally pushes: the war list gains and loses a member's rally, the owner sees members coming, the joined army
// marches under the rally's id and each member's troops come home under their own; a push twice, late or for a
// timer the client does not hold leaves no bar, line or popup behind.
#include <gtest/gtest.h>

#include "core/timers/timer_script.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "marches/march_fixture.h"
#include "marches/march_timers/march_stage.h"
#include "marches/rallies/rally_events.h"

namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using marches::RallyEvents;
using marches_test::MarchTest;

// Puts the war hall on the screen and builds the pushes as JSON text. In these pushes u_me is the
// player, u_ally another member, r1 the rally and m7 one member's own march.
class RallyEventsTest : public MarchTest {
protected:
    // The base must run first, because `heroes` and `screen` are used right after it. The pointer
    // is cleared once its object is destroyed, so nothing can follow it later.
    void SetUp() override {
        MarchTest::SetUp();
        engine::Destroy(*heroes);  // no hero to fetch again
        heroes = nullptr;
        screen->AddChild("Hall").AddComponent<marches::HallOfWarManagerDeux>();
        // One frame passes with the hall in place before a test sends its first push.
        Frame();
    }
    // Starts a march directly, without a push, to give a test something already running. A failed
    // ASSERT_NE leaves only this helper, not the test that called it.
    void Running(const std::string& id, MarchTimerTypes kind) {
        marches::MarchStage stage;
        // These cells differ from the rally's base (105, 201) in SetOut, so a test can tell the
        // march a push made from the one that stood before it.
        stage.from = {100, 200};
        stage.to = {130, 220};
        stage.total = 600;
        stage.id = id;
        stage.kind = kind;
        stage.family = MarchMasterTypes::Attack;
        ASSERT_NE(marches::StartStage(stage, marches::MarchButtons::None), nullptr);
    }
    // The defaults describe another member's rally r1. A test changes the type to open or close
    // it, and the owner to make it the player's own.
    static std::string Notice(const std::string& type, const std::string& owner = "u_ally",
                              const std::string& id = "r1") {
        return R"({"type":")" + type + R"(","user_id":")" + owner + R"(","timer_id":")" + id +
               R"(","message":"ally has scheduled a rally on rival.","rally_start_time":600,"owner_x":105,)"
               R"("owner_y":201,"owner_username":"ally","defender_username":"rival"})";
    }
    // Carries the rally's id, r1, not a new one, so the march that sets out meets whatever timer
    // the client already holds under that id.
    static std::string SetOut(const std::string& owner) {
        return R"({"user_id":")" + owner +
               R"(","timer_id":"r1","attacker_x":105,"attacker_y":201,"defender_x":130,"defender_y":220,)"
               R"("march_time_for_attack":90,"defender_username":"rival","attacker_hero_stat_key":"hero_aldric"})";
    }
    // Names two marches: rally_timer_id r1 is the one that ends, timer_id m7 the one that takes
    // this member's troops home. An empty captive leaves the defender's hero key as an empty text.
    static std::string Over(int returnTroop, const std::string& captive = "") {
        return R"({"return_troop":)" + std::to_string(returnTroop) +
               R"(,"timer_id":"m7","rally_timer_id":"r1","member_x":100,"member_y":200,"defender_x":130,)"
               R"("defender_y":220,"total_return_time":80,"defender_username":"rival",)"
               R"("attacker_hero_stat_key":"hero_aldric","defender_hero_stat_key":")" +
               captive + R"("})";
    }
    // Counts the buttons on the timer's bar. The bar must exist and hold a TimerScript, since both
    // pointers are followed without a test.
    std::size_t Buttons(const core::TimerDataUnit& timer) const {
        return timer.timerToDestroy->GetComponentInChildren<core::TimerScript>(true)->buttons.size();
    }
};

TEST_F(RallyEventsTest, AMembersRallyJoinsTheWarListUntilItClosesAndItsWordsShowAlways) {
    RallyEvents::RallyAddedOrDeleted(Notice("RallyTimerStarted"));
    std::shared_ptr<core::TimerDataUnit> listed = timers->Find("r1");
    ASSERT_NE(listed, nullptr);
    // Put together from the two usernames in the push; the message text goes to the popup instead.
    EXPECT_EQ(listed->uiData, "ally Attacking rival");
    EXPECT_EQ(listed->timeDuration, 600);
    EXPECT_EQ(listed->executedTime, 0);
    // A listed rally belongs to the base view, unlike the marches on the map, which are
    // KingdomViewTimers.
    EXPECT_EQ(listed->masterTimerTypes, EnumData::MasterTimerTypes::BaseViewTimer);
    EXPECT_EQ(RowsIn(timers->warScreenRallyTimerHolder), 1u);
    EXPECT_EQ(Buttons(*listed), 1u) << "its join button";

    // Already listed, or the player's own: the words only.
    RallyEvents::RallyAddedOrDeleted(Notice("RallyTimerStarted"));
    RallyEvents::RallyAddedOrDeleted(Notice("RallyTimerStarted", "u_me", "r2"));
    // Three pushes, three popups: the words show even for the two pushes that add nothing to the
    // list.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(timers->Find("r2"), nullptr);
    Frame();
    EXPECT_EQ(RowsIn(timers->warScreenRallyTimerHolder), 1u);

    RallyEvents::RallyAddedOrDeleted(Notice("RallyTimerClosed"));
    // The second closing finds no r1 any more and must pass without effect.
    RallyEvents::RallyAddedOrDeleted(Notice("RallyTimerClosed"));
    Frame();
    EXPECT_EQ(timers->Find("r1"), nullptr);
    EXPECT_EQ(RowsIn(timers->warScreenRallyTimerHolder), 0u);
}

// The countdown has to be gone before the march is made, because the factory refuses a second
// march under a running id.
TEST_F(RallyEventsTest, TheOwnersCountdownGivesWayToTheRallysMarchUnderTheSameId) {
    Running("r1", MarchTimerTypes::ScheduledRally);
    RallyEvents::RallyMarchStartedSentToAllMembers(SetOut("u_me"));
    core::KingdomViewTimerDataUnit* march = March("r1");
    ASSERT_NE(march, nullptr);
    // The kind changes from ScheduledRally to RallyStarted under the same id, which shows that the
    // timer was replaced and not merely kept.
    EXPECT_EQ(march->marchType, MarchTimerTypes::RallyStarted);
    EXPECT_EQ(march->uiData, "Running rally on rival");
    // From the push; the countdown stood at (100, 200).
    EXPECT_EQ(march->attackerCoordinates, glm::ivec2(105, 201));
    EXPECT_EQ(march->defenderCoordinates, glm::ivec2(130, 220));
    EXPECT_EQ(march->executedTime, 0);
    EXPECT_EQ(march->user_hero_stats_key_arr, std::vector<std::string>{"hero_aldric"});
    // The bar shows no button although the timer still carries a speed-up hook, which is called
    // directly further down.
    EXPECT_EQ(Buttons(*march), 0u);
    ASSERT_NE(Marker(*march), nullptr);
    EXPECT_FALSE(Marker(*march)->prison->ActiveSelf());

    // The live march's hook pays the rally-join speed-up and lets the item screen offer speed-up again.
    std::optional<marches::SpeedUpPath> path;
    std::optional<MarchTimerTypes> kind;
    bool again = false;
    // The lambda holds `path`, `kind` and `again` by reference, so it may be called only while
    // this test's body runs.
    marches::MarchHooks::Get().speedUp = [&](marches::SpeedUpPath p, MarchTimerTypes k, const core::SpeedUpData& d) {
        path = p;
        kind = k;
        again = d.canShowSpeedUp;
    };
    // The press itself names only the timer; the path and the kind must come from the march's own
    // hook.
    core::SpeedUpData pressed;
    pressed.timerID = "r1";
    march->onUseSeedUp(pressed);
    EXPECT_EQ(path, marches::SpeedUpPath::rallyJoinMarchSpeedUp);
    EXPECT_EQ(kind, MarchTimerTypes::RallyStarted);
    EXPECT_TRUE(again);

    // Lines are counted after a frame, so that one left over from the exchange would show as a
    // second line.
    Frame();
    EXPECT_EQ(LinesShown(), 1u) << "the countdown had no line; the march has one";
}

TEST_F(RallyEventsTest, AMemberAlreadyHoldingTheIdGetsNoSecondMarch) {
    Running("r1", MarchTimerTypes::JoinRally);
    RallyEvents::RallyMarchStartedSentToAllMembers(SetOut("u_ally"));
    // The kind already held is kept. Compare the test above, where a ScheduledRally under the same
    // id gives way to the march.
    EXPECT_EQ(March("r1")->marchType, MarchTimerTypes::JoinRally);
    Frame();
    EXPECT_EQ(LinesShown(), 1u);
}

TEST_F(RallyEventsTest, TheOwnerSeesOtherMembersComingAndTheirArrivalEndsTheLine) {
    // Builds the opening and the closing push from one text, so both name the same m7. Here
    // user_id is the member who is joining, not the rally's owner.
    const auto joining = [](const std::string& type, const std::string& member) {
        return R"({"type":")" + type + R"(","user_id":")" + member +
               R"(","timer_id":"m7","member_x":90,"member_y":190,"owner_x":100,"owner_y":200,"total_time":40,)"
               R"("member_username":"ally"})";
    };
    RallyEvents::RallyJoinedByMemberSentToOwner(joining("JoinTimeStarted", "u_me"));
    EXPECT_EQ(March("m7"), nullptr) << "the player's own join is its request's";
    RallyEvents::RallyJoinedByMemberSentToOwner(joining("JoinTimeStarted", "u_ally"));
    // The repeated push must not add to the first; the count of one line below would otherwise be
    // two.
    RallyEvents::RallyJoinedByMemberSentToOwner(joining("JoinTimeStarted", "u_ally"));
    ASSERT_NE(March("m7"), nullptr);
    EXPECT_EQ(March("m7")->marchType, MarchTimerTypes::JoinedOwnerRally);
    EXPECT_EQ(March("m7")->uiData, "Rally joined by ally");
    Frame();
    EXPECT_EQ(LinesShown(), 1u);
    // The closing is also sent twice, and the second one finds m7 already gone.
    RallyEvents::RallyJoinedByMemberSentToOwner(joining("JoinTimeClosed", "u_ally"));
    RallyEvents::RallyJoinedByMemberSentToOwner(joining("JoinTimeClosed", "u_ally"));
    Frame();
    EXPECT_EQ(March("m7"), nullptr);
    EXPECT_EQ(LinesShown(), 0u);
}

TEST_F(RallyEventsTest, AfterTheBattleTheRallysMarchGoesAndEachSurvivorWalksHomeUnderItsOwnId) {
    struct Case {
        int returnTroop;
        std::string captive;
        bool home;
        bool prison;
    };
    // The three outcomes: troops return, troops return with a prisoner, nobody returns. In the
    // last, r1 still has to end, but no m7 may start.
    const Case cases[] = {{1, "", true, false}, {1, "x", true, true}, {0, "", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.returnTroop) + " '" + c.captive + "'");
        // Each round needs a fresh r1, which can start only because the round before has removed
        // the old one.
        Running("r1", MarchTimerTypes::RallyStarted);
        RallyEvents::RallyAttackOverDataSentToAllMembers(Over(c.returnTroop, c.captive));
        // Checked before any frame runs: the rally's march must be out of the timers as soon as
        // the push is handled.
        EXPECT_EQ(March("r1"), nullptr);
        const core::KingdomViewTimerDataUnit* home = March("m7");
        ASSERT_EQ(home != nullptr, c.home);
        if (home != nullptr) {
            EXPECT_EQ(home->marchType, MarchTimerTypes::RallyCompleted);
            EXPECT_EQ(home->uiData, "Troops coming back after rally rival");
            // The walk home turns the cells round: it starts at the defender's (130, 220) and ends
            // at the member's (100, 200).
            EXPECT_EQ(home->attackerCoordinates, glm::ivec2(130, 220));
            EXPECT_EQ(home->defenderCoordinates, glm::ivec2(100, 200));
            // The captive "x" shows that the wagon depends on the key not being empty, not on a
            // hero known by that name.
            EXPECT_EQ(Marker(*home)->prison->ActiveSelf(), c.prison) << "one character of the key is enough";
        }
        // Ends the walk home, then repeats the push. In the round without survivors there is no m7
        // at all, so both calls must do nothing.
        RallyEvents::RallyMembersTroopsReturnedBackSentToMembers(R"({"timer_id":"m7"})");
        RallyEvents::RallyMembersTroopsReturnedBackSentToMembers(R"({"timer_id":"m7"})");
        Frame();
        EXPECT_EQ(March("m7"), nullptr);
        EXPECT_EQ(LinesShown(), 0u);
    }
}

TEST_F(RallyEventsTest, AClosingThatNamesAMarchTakesItsLineWithItAndUnreadablePushesChangeNothing) {
    Running("r1", MarchTimerTypes::RallyStarted);
    // The same push that takes a rally off the war list here meets a march on the map, and the
    // march's line must go too.
    RallyEvents::RallyAddedOrDeleted(Notice("RallyTimerClosed"));
    Frame();
    EXPECT_EQ(March("r1"), nullptr);
    EXPECT_EQ(LinesShown(), 0u);

    // The closing above has shown its words, so the record is emptied to leave only what the bad
    // pushes might add.
    shown.clear();
    RallyEvents::RallyMarchStartedSentToAllMembers("{not json");
    // The five handlers get text that does not parse, then valid JSON with an unknown id and type.
    // The list holds plain function pointers, so the handlers must all have the same signature.
    for (const auto handler :
         {&RallyEvents::RallyAddedOrDeleted, &RallyEvents::RallyAttackOverDataSentToAllMembers,
          &RallyEvents::RallyJoinedByMemberSentToOwner, &RallyEvents::TroopsReachedRallyBaseSentToMembers,
          &RallyEvents::RallyMembersTroopsReturnedBackSentToMembers}) {
        handler("{not json");
        handler(R"({"timer_id":"nobody","type":"Unknown"})");
    }
    Frame();
    EXPECT_TRUE(timers->timerDataDic.empty());
    EXPECT_TRUE(shown.empty());
}

}  // namespace
