// A timer's countdown as the player sees it: the text once a second, never 00:00, standing still with game
// time, bars that move every frame even on timers of weeks, and a march marker along its route.
#include <gtest/gtest.h>

#include "core/timers/timer_fixture.h"

namespace {

using core_test::TimerTest;

class CountdownTest : public TimerTest {};

// Ten seconds with seven done leave three. The text changes after whole seconds, so 0.75 s still
// shows "00:03" and the next quarter brings "00:02". At 2 s it reads "00:01", and completion comes
// one quarter-second frame later, at 2.25 s and not at 3 s, which is why "00:00" is never shown
// and the ticks are 3, 2, 1.
TEST_F(CountdownTest, ThreeSecondsLeftShowThreeTwoOneAndCompleteOnTheNextFrame) {
    auto timer = Base("t1", 10, 7);
    core::TimerScript& row = WithRow(*timer);
    // Completion destroys the row, so `row` may not be touched afterwards; the handle can still be
    // asked whether the object lives.
    const engine::Handle<engine::Object> view(row.Owner());
    std::vector<std::int64_t> ticks;
    int checks = 0;
    int completions = 0;
    timer->onEventTriggeredForExecutionTime = [&](std::int64_t left) { ticks.push_back(left); };
    timer->onEventCheckForInAlliance = [&] { ++checks; };
    timer->onTimerCompleted = [&](const std::shared_ptr<core::TimerDataUnit>& done) {
        EXPECT_EQ(done, timer);
        ++completions;
    };
    timers->AddTimerMaster(timer);
    EXPECT_EQ(TimeOf(row), "00:03") << "the first tick comes at once";
    EXPECT_EQ(row._id, "t1");
    Advance(0.75);
    EXPECT_EQ(TimeOf(row), "00:03");
    Advance(0.25);
    EXPECT_EQ(TimeOf(row), "00:02");
    Advance(1.0);
    EXPECT_EQ(TimeOf(row), "00:01");
    EXPECT_TRUE(timers->ContainsTimerID("t1"));
    EXPECT_EQ(completions, 0);
    Frame(0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timers->ContainsTimerID("t1"));
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(checks, 3);
    EXPECT_FALSE(view.Alive()) << "the row is gone";
    EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTest, ACountdownStandsStillWhileGameTimeIsFrozen) {
    auto timer = Base("t1", 5, 0);
    core::TimerScript& row = WithRow(*timer);
    timers->AddTimerMaster(timer);
    // The frames go on with their usual length but at scale 0, so thirty seconds of them must move
    // neither the text nor the bar.
    engine.Time().timeScale = 0.0f;
    Advance(30.0);
    EXPECT_EQ(TimeOf(row), "00:05");
    const float frozenFill = row.timerFillImage->fillAmount;
    engine.Time().timeScale = 1.0f;
    Advance(1.0);
    EXPECT_EQ(TimeOf(row), "00:04");
    EXPECT_GT(row.timerFillImage->fillAmount, frozenFill);
}

// 60 of 60 leaves nothing and 90 of 60 is overdue, and both complete inside AddTimerMaster, before
// any frame. The second round uses the same id and plot again, which works only if the first left
// no entry behind.
TEST_F(CountdownTest, ATimerWithNothingLeftCompletesAtOnceAndLeavesNothingBehind) {
    for (const std::int64_t executed : {60, 90}) {
        SCOPED_TRACE(executed);
        auto timer = Castle("done", 60, executed);
        core::TimerScript& row = WithRow(*timer);
        int completions = 0;
        timer->onTimerCompleted = [&](const std::shared_ptr<core::TimerDataUnit>&) { ++completions; };
        timers->AddTimerMaster(timer);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(timers->ContainsTimerID("done"));
        EXPECT_FALSE(plotTimers.Contains("plot_1"));
        EXPECT_FALSE(plots["plot_1"].productive);
        EXPECT_TRUE(row.Owner().PendingDestroy());
        EXPECT_TRUE(row.timerValueText->Text().empty()) << "no text was shown";
        Frame();
        EXPECT_EQ(completions, 1);
    }
}

// The handler replaces the timer under the same id while the old one is still ending. Any clean-up
// of the old one that went by id alone after the handler would remove the new one, so the id must
// still lead to `homeward` later.
TEST_F(CountdownTest, AFollowUpTimerAddedAsOneEndsKeepsRunning) {
    auto outward = Base("march", 1, 0);
    auto homeward = Base("march", 5, 0);
    outward->onTimerCompleted = [&](const std::shared_ptr<core::TimerDataUnit>&) {
        timers->ClearTimerMaster("march");  // the way back replaces the way out
        timers->AddTimerMaster(homeward);
    };
    timers->AddTimerMaster(outward);
    Frame(0.25);
    EXPECT_EQ(timers->Find("march"), homeward);
    Advance(2.0);
    EXPECT_EQ(timers->Find("march"), homeward);
}

// Null and an id already in use are both refused. The second row gets no id and no text, and the
// first timer keeps its own time: 100 seconds less one is 99, or "01:39".
TEST_F(CountdownTest, ARefusedRecordChangesNothing) {
    timers->AddTimerMaster(nullptr);
    auto first = Base("t1", 100, 0);
    core::TimerScript& firstRow = WithRow(*first);
    timers->AddTimerMaster(first);
    auto second = Base("t1", 5, 0);
    core::TimerScript& secondRow = WithRow(*second);
    timers->AddTimerMaster(second);
    Advance(1.0);
    EXPECT_EQ(timers->Find("t1"), first);
    EXPECT_EQ(TimeOf(firstRow), "01:39");
    EXPECT_TRUE(secondRow._id.empty());
    EXPECT_TRUE(TimeOf(secondRow).empty());
    EXPECT_EQ(timers->timerDataDic.size(), 1u);
}

// One quarter-second frame is 0.25 / 1209600, about 0.0000002 of the bar. A float just below 1 can
// still show a step that small, but a fill worked out from whole seconds would stand still between
// ticks.
TEST_F(CountdownTest, BarsOfTimersOfWeeksStillMoveEachFrame) {
    constexpr std::int64_t kTwoWeeks = 14LL * 86400;
    auto timer = Castle("long", kTwoWeeks, 0);
    core::TimerScript& row = WithRow(*timer);
    timers->AddTimerMaster(timer);
    Frame(0.25);
    const float filling = row.timerFillImage->fillAmount;
    const float emptying = plots["plot_1"].ring->fillAmount;
    EXPECT_GT(filling, 0.0f);
    EXPECT_LT(emptying, 1.0f) << "the level ring empties from full";
    Advance(1.0);
    EXPECT_GT(row.timerFillImage->fillAmount, filling);
    EXPECT_LT(plots["plot_1"].ring->fillAmount, emptying);
}

// The army figure of a march, noting where it was put.
class FakeMarker final : public core::MarchMarker {
public:
    void SetArmyPosition(float completionFraction) override { positions.push_back(completionFraction); }
    std::vector<float> positions;
};

// Two of four seconds are done, so the marker starts at 0.5 and after one more second is at 3 / 4
// = 0.75. The sorted check shows that it never steps back. Deleting the timer by its id takes both
// the marker and the row with it.
TEST_F(CountdownTest, AMarchMovesItsMarkerAndTakesItWhenItGoes) {
    auto march = std::make_shared<core::KingdomViewTimerDataUnit>();
    march->timerDicID = "m1";
    march->timeDuration = 4;
    march->executedTime = 2;
    engine::Object& markerObject = engine::MakeWidget(canvas->Owner(), "Marker").Owner();
    auto& marker = markerObject.AddComponent<FakeMarker>();
    march->attackNotificationScript = marker;
    core::TimerScript& row = WithRow(*march);
    timers->AddTimerMaster(march);
    Advance(1.0);
    ASSERT_FALSE(marker.positions.empty());
    EXPECT_NEAR(marker.positions.front(), 0.5f, 0.01f);
    EXPECT_NEAR(marker.positions.back(), 0.75f, 0.01f);
    EXPECT_TRUE(std::is_sorted(marker.positions.begin(), marker.positions.end()));
    timers->DeleteTimerWithID("m1");
    EXPECT_FALSE(timers->ContainsTimerID("m1"));
    EXPECT_TRUE(markerObject.PendingDestroy());
    EXPECT_TRUE(row.Owner().PendingDestroy());
    Advance(3.0);  // the stopped countdown completes nothing
}

TEST_F(CountdownTest, AnAloneCountdownCountsItsSecondsLeft) {
    struct Case {
        std::int32_t left;
        std::vector<std::string> shown;  // at once, then a second apart
    };
    // With nothing left, the callback runs at once and the text stays empty. With two seconds
    // left, "00:02" and "00:01" each stand for a second, and the callback has run by the end of
    // the second one.
    const Case cases[] = {{0, {""}}, {2, {"00:02", "00:01"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        engine::Label& text = engine::MakeLabel(canvas->Owner(), "");
        int completions = 0;
        timers->StartTask(core::TimerCoroutiner::SimpleTimerCor(100, c.left, text, [&] { ++completions; }));
        for (const std::string& shown : c.shown) {
            EXPECT_EQ(text.Text(), shown);
            EXPECT_EQ(completions, c.left == 0 ? 1 : 0);
            Advance(1.0);
        }
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
