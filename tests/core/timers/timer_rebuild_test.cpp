// A timer built again by its feature after an alliance help or a speed-up: the same identifier and plot, the
// server's new times, the help count, and each kind's own fields carried over.
#include <gtest/gtest.h>

#include "core/timers/castle_speed_up.h"
#include "core/timers/timer_fixture.h"

namespace {

using core_test::TimerTest;

// Adds a timer, sends it an alliance help or a speed-up answer, and checks which builder was asked
// to make it again and with what values. The requests are recorded in built, which the tests clear
// before each case, and the rebuilt timer is then found in the manager under the old identifier.
// The table tests use the identifier "t1" again and again, so each case ends by removing its
// timer.
class TimerRebuildTest : public TimerTest {
protected:
    // Fills in the fields of all kinds at once, whichever kind is asked for, so a case can check
    // that its builder receives the ones it needs. The timer starts at 100 of 600 with two helps
    // received.
    std::shared_ptr<core::CastleViewTimerDataUnit> CityTimer(EnumData::CastleViewTimer kind) {
        auto timer = Castle("t1", 600, 100, "plot_2");
        timer->castleTimerTypes = kind;
        timer->_received_help_count = 2;
        timer->researchingLevel = 3;
        timer->researchLesson = "Masonry";
        timer->chapter_id = "ch1";
        timer->lesson_id = "l7";
        timer->heal_troops_data = {{"h1", "tt1", "Archer", "12"}};
        timer->troop_stats_id = "Pikeman";
        timer->troopCount = 40;
        timer->isGetAPI = true;
        // For forging the text carries the gear key after a prefix: "Forging Helm_3" must reach
        // the builder as gearStatKey "Helm_3".
        timer->uiData = kind == EnumData::CastleViewTimer::Forging ? "Forging Helm_3" : "Barracks";
        return timer;
    }
};

TEST_F(TimerRebuildTest, HelpRebuildsEachKindUnderItsIdentifierWithOneMoreHelp) {
    using Kind = EnumData::CastleViewTimer;
    struct Case {
        Kind kind;
        const char* builder;
        // Checks the fields that only this kind carries; the values common to the kinds are
        // checked in the loop.
        std::function<void(const core::TimerRebuild&)> carried;
    };
    const Case cases[] = {
        {Kind::Research, "GetAcademyTimerData",
         [](const core::TimerRebuild& r) {
             EXPECT_EQ(r.researchingLevel, 3);
             EXPECT_EQ(r.researchLesson, "Masonry");
             EXPECT_EQ(r.chapter_id, "ch1");
             EXPECT_EQ(r.lesson_id, "l7");
         }},
        {Kind::Healing, "GetHospitalTimerData",
         [](const core::TimerRebuild& r) {
             ASSERT_EQ(r.heal_troops_data.size(), 1u);
             EXPECT_EQ(r.heal_troops_data[0].heal_count, "12");
         }},
        {Kind::TroopTraining, "GetTroopTimerData",
         [](const core::TimerRebuild& r) {
             EXPECT_EQ(r.troopStatsID, "Pikeman");
             EXPECT_EQ(r.troopCount, 40);
             EXPECT_TRUE(r.isGetAPI);
         }},
        {Kind::Forging, "GetForgeTimerData",
         [](const core::TimerRebuild& r) {
             EXPECT_EQ(r.gearStatKey, "Helm_3");
             EXPECT_TRUE(r.isGetAPI);
             EXPECT_TRUE(r.onSpeedUp);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        built.clear();
        // Put on the list afresh for each case, because the help is expected to take it off again.
        alliance.requestedForHelpTimersIDList = {"t1"};
        auto old = CityTimer(c.kind);
        timers->AddTimerMaster(old);
        // The new total and elapsed times differ from the old 600 and 100, so values left over
        // from the old timer would show.
        timers->UpdateTimerOnHelpReceivedFromAlliance("t1", 500, 200);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].builder, c.builder);
        const core::TimerRebuild& r = built[0].rebuild;
        EXPECT_EQ(r.timerDicID, "t1");
        EXPECT_EQ(r.plot_id, "plot_2");
        EXPECT_EQ(r.totalTime, 500);
        EXPECT_EQ(r.executionTime, 200);
        EXPECT_EQ(r._received_help_count, 3);
        EXPECT_TRUE(r.is_helped);
        c.carried(r);
        auto fresh = timers->Find("t1");
        ASSERT_NE(fresh, nullptr);
        // The test still holds the old timer, so its address cannot be reused and a different
        // pointer means a new object.
        EXPECT_NE(fresh, old);
        // 500 in total less 200 elapsed leaves 300.
        EXPECT_EQ(fresh->timeDuration - fresh->executedTime, 300);
        EXPECT_EQ(fresh->_received_help_count, 3);
        EXPECT_TRUE(fresh->is_helped);
        // Exactly one entry: the old timer left the plot and the new one joined it, without a
        // duplicate.
        EXPECT_EQ(plotTimers.GetTimerIdRunningOnPlot("plot_2"), (std::vector<std::string>{"t1"}));
        EXPECT_TRUE(alliance.requestedForHelpTimersIDList.empty());
        if (c.kind == Kind::Forging) EXPECT_EQ(fresh->uiData, "Forging Helm_3");
        timers->ClearTimerMaster("t1");
    }
}

TEST_F(TimerRebuildTest, HelpRebuildsAConstructionAndNoOtherListTimer) {
    auto building = Base("b1", 300, 0);
    // This flag and building_id are what set the construction apart from the treasury timer below,
    // which has neither and gets no builder.
    building->isBuildingTimer = true;
    building->building_id = "Farm";
    timers->AddTimerMaster(building);
    timers->UpdateTimerOnHelpReceivedFromAlliance("b1", 300, 60);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].builder, "GetBuildingTimerData");
    EXPECT_EQ(built[0].rebuild.buildingID, "Farm");
    EXPECT_TRUE(timers->ContainsTimerID("b1"));

    timers->AddTimerMaster(Base("treasury", 300, 0));
    timers->UpdateTimerOnHelpReceivedFromAlliance("treasury", 300, 60);
    EXPECT_FALSE(timers->ContainsTimerID("treasury")) << "a timer with no builder stays removed";
    timers->UpdateTimerOnHelpReceivedFromAlliance("unknown", 300, 60);
    // Still the one construction: neither the treasury timer nor the unknown identifier added a
    // request.
    EXPECT_EQ(built.size(), 1u);
}

TEST_F(TimerRebuildTest, ASpeedUpAnswerRebuildsByTheTimersKindAndTheAnswersType) {
    using Kind = EnumData::CastleViewTimer;
    struct Case {
        bool castle;
        Kind kind;
        // The record attached to a city timer. Training, healing and research are rebuilt from it,
        // while forging and construction get by without one.
        std::any related;
        const char* timerType;
        const char* builder;  // empty: the timer runs on unchanged
    };
    // The answer's type counts as well as the kind. A city research timer answered with "Building"
    // goes to the building builder, and "traintroop" for a list timer builds nothing.
    const Case cases[] = {
        {true, Kind::TroopTraining, core::TroopSpeedUpData{"Archer", 25}, "traintroop", "GetTroopTimerData"},
        {true, Kind::Healing, core::TroopHealSpeedUpData{{{"h", "t", "Archer", "3"}}}, "TroopHeal",
         "GetHospitalTimerData"},
        {true, Kind::Research, core::UserResearchSpeedUpData{4, "Masonry"}, "UserResearch", "GetAcademyTimerData"},
        {true, Kind::Forging, {}, "Forging", "GetForgeTimerData"},
        {true, Kind::Research, {}, "Building", "GetBuildingTimerData"},
        {false, Kind::Research, {}, "Building", "GetBuildingTimerData"},
        {false, Kind::Research, {}, "traintroop", ""},
        {true, Kind::TroopTraining, {}, "traintroop", ""},  // no record to rebuild it from
        {true, Kind::Healing, {}, "Shield", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timerType) + (c.castle ? " city" : " list"));
        built.clear();
        std::shared_ptr<core::TimerDataUnit> old;
        if (c.castle) {
            auto city = CityTimer(c.kind);
            // Set while the pointer still has the city type; old is a pointer to the base unit.
            city->relatedItems = c.related;
            old = city;
        } else {
            old = Base("t1", 600, 100, "plot_2");
            old->uiData = "Farm";
            old->_received_help_count = 2;
        }
        timers->AddTimerMaster(old);
        // The answer is put together around the case's type, for example ending in
        // "timer_type":"Building"}. 400 of 600 leaves time to run, so the timer has to exist
        // afterwards in each case.
        speedUp->updateCastleViewTimerOnSpeedUp(
            R"({"success":true,"timer_id":"t1","total_time":600,"execution_time":400,"timer_type":")" +
            std::string(c.timerType) + R"("})");
        auto now = timers->Find("t1");
        ASSERT_NE(now, nullptr);
        if (std::string_view(c.builder).empty()) {
            EXPECT_TRUE(built.empty());
            // The same object, so the timer was not removed and added again.
            EXPECT_EQ(now, old);
        } else {
            ASSERT_EQ(built.size(), 1u);
            EXPECT_EQ(built[0].builder, c.builder);
            EXPECT_EQ(built[0].rebuild.executionTime, 400);
            // A speed-up is not a help: the count stays at 2, where a help would make it 3.
            EXPECT_EQ(built[0].rebuild._received_help_count, 2);
            EXPECT_NE(now, old);
            EXPECT_EQ(now->executedTime, 400);
            if (!c.castle) EXPECT_TRUE(now->onUseSeedUp) << "a rebuilt construction pays at once";
        }
        timers->ClearTimerMaster("t1");
    }
}

TEST_F(TimerRebuildTest, ASpeedUpThatFinishesLeavesTheTimerRemoved) {
    auto timer = CityTimer(EnumData::CastleViewTimer::TroopTraining);
    // The record is there, so a missing rebuild can only come from the finished time and not from
    // a lack of data.
    timer->relatedItems = core::TroopSpeedUpData{"Archer", 25};
    timers->AddTimerMaster(timer);
    // 600 of 600 is finished: the timer is removed and no builder is called.
    speedUp->updateCastleViewTimerOnSpeedUp(
        R"({"success":true,"timer_id":"t1","total_time":600,"execution_time":600,"timer_type":"traintroop"})");
    EXPECT_FALSE(timers->ContainsTimerID("t1"));
    EXPECT_TRUE(built.empty());
    // An empty text, a text that is not JSON and an unknown identifier must all pass without a
    // rebuild.
    for (const char* text : {"", "not json", R"({"timer_id":"unknown","timer_type":"traintroop"})"}) {
        speedUp->updateCastleViewTimerOnSpeedUp(text);
    }
    EXPECT_TRUE(built.empty());
}

}  // namespace
