// A timer's option buttons under a finger, and the hand-over of a timer to the item screen for a speed-up or
// a recall.
#include <gtest/gtest.h>

#include "art/icons/icon_catalogue.h"
#include "core/timers/timer_fixture.h"
#include "core/timers/timer_options_bar.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_factory.h"

namespace {

using core_test::TimerTest;

// Gives timers a row, drives that row's option buttons and its speed-up, recall and pardon calls,
// and checks what reaches the other side. The button tests read the row's buttons,
// timerOptionPanelParent and TimerBar after each change. The hand-over tests put recorders into
// the hooks returned by TimerScript::hooks(), then call the row and compare the order in which the
// recorders ran. The hooks have to be set before the row method that uses them is called.
class TimerOptionsTest : public TimerTest {};

TEST_F(TimerOptionsTest, EachButtonCallsItsOwnActionAndASecondRowReplacesTheFirst) {
    auto timer = Base("b1", 100, 0);
    core::TimerScriptExtension& row = WithRow(*timer);
    timers->AddTimerMaster(timer);
    std::vector<std::string> pressed;
    row.AddTimerOptionButtons({std::string(icons::SpeedUp)}, {[&] { pressed.push_back("first"); }});
    // Kept only to compare addresses later; it is not dereferenced once the second row has
    // replaced the first.
    engine::Object* firstRow = row.timerOptionPanelParent.TryGet();
    row.AddTimerOptionButtons({std::string(icons::SpeedUp), std::string(icons::Help), std::string(icons::Cross)},
                              {[&] { pressed.push_back("speed"); }, [&] { pressed.push_back("help"); },
                               [&] { pressed.push_back("cancel"); }});
    // The frame runs before the children are counted, so that a replaced row that is only marked
    // for destruction can leave the bar.
    Frame();
    ASSERT_EQ(row.buttons.size(), 3u);
    EXPECT_NE(row.timerOptionPanelParent.TryGet(), firstRow);
    EXPECT_EQ(row.TimerBar->ChildCount(), 1u) << "only the second row is left";
    EXPECT_TRUE(row.timerOptionPanelParent->IsChildOf(*row.TimerBar)) << "the buttons sit under the bar";
    // Tapping the third button and then the first ties each action to its index: Cross gives
    // "cancel", SpeedUp gives "speed". A "first" in the list would mean the old row's action still
    // ran.
    Tap(PixelOf(row.buttons[2]->Owner()));
    Tap(PixelOf(row.buttons[0]->Owner()));
    EXPECT_EQ(pressed, (std::vector<std::string>{"cancel", "speed"}));
}

TEST_F(TimerOptionsTest, MismatchedIconsAndActionsLeaveAnEmptyRow) {
    auto timer = Base("b1", 100, 0);
    core::TimerScriptExtension& row = WithRow(*timer);
    // A valid one-button row goes in first, so the empty list below shows that the mismatched call
    // also cleared what was there.
    row.AddTimerOptionButtons({std::string(icons::SpeedUp)}, {[] {}});
    // Two icons against one action: no button is made at all, not even for the first pair, which
    // would have matched.
    row.AddTimerOptionButtons({std::string(icons::SpeedUp), std::string(icons::Help)}, {[] {}});
    Frame();
    EXPECT_TRUE(row.buttons.empty());
    ASSERT_TRUE(row.timerOptionPanelParent);
    EXPECT_EQ(row.timerOptionPanelParent->ChildCount(), 0u);
    // The mismatched call still leaves a panel without children under the bar; the reset has to
    // take that panel away too.
    row.ResetTimerButtons();
    Frame();
    EXPECT_EQ(row.TimerBar->ChildCount(), 0u);
}

TEST_F(TimerOptionsTest, AnOptionWithoutAButtonKeepsTheOthersInTheirPlaces) {
    auto timer = Base("b1", 100, 0);
    core::TimerScriptExtension& row = WithRow(*timer);
    int made = 0;
    // A copy taken before the field is replaced. The lambda must call this copy, because calling
    // the field would call the lambda itself.
    const core::TimerRowPool::RowTemplate button = row.timerOptionButton;
    row.timerOptionButton = [&](engine::Object& parent) -> engine::Object& {
        // The count runs 0, 1, 2, so only the second option gets a bare widget without a button.
        if (made++ == 1) return engine::MakeWidget(parent, "Broken").Owner();
        return button(parent);
    };
    row.AddTimerOptionButtons({std::string(icons::SpeedUp), std::string(icons::Help), std::string(icons::Cross)},
                              {[] {}, [] {}, [] {}});
    ASSERT_EQ(row.buttons.size(), 3u);
    EXPECT_TRUE(row.buttons[0]);
    // The failed option keeps an empty slot. If it were skipped, the cancel button would move from
    // index 2 to 1 and code that picks buttons by index would get the wrong one.
    EXPECT_FALSE(row.buttons[1]);
    EXPECT_TRUE(row.buttons[2]) << "the cancel button is still the third";
}

TEST_F(TimerOptionsTest, TheHelpCounterShowsOnlyOnceHelpWasAskedFor) {
    auto timer = Base("b1", 100, 0);
    core::TimerScriptExtension& row = WithRow(*timer);
    row.AddTimerOptionButtons({std::string(icons::Help)}, {[] {}});
    auto& option = row.buttons[0]->Owner().Require<core::TimerOptionsBar>();
    const struct {
        bool asked;
        // One option goes through the cases in order, so the last one also shows that the counter
        // hides again after it was shown.
        const char* text;
    } cases[] = {{false, "1/5"}, {true, "1/5"}, {true, "<b>2</b>/5"}, {false, ""}};
    for (const auto& c : cases) {
        option.UpdateDescription(c.asked, c.text);
        // Shown means its strip under the button is on, not only the label in it.
        EXPECT_EQ(option.timerDescriptionText->Owner().ActiveInHierarchy(), c.asked) << c.text;
        // The text is stored even while the strip is hidden, as in the first case, where "1/5" is
        // set with asked false.
        EXPECT_EQ(option.timerDescriptionText->Text(), c.text);
        // With markup off, the tags in "<b>2</b>/5" stay plain characters of the label.
        EXPECT_FALSE(option.timerDescriptionText->style.markup);
    }
}

TEST_F(TimerOptionsTest, ASpeedUpHandsTheTimerToTheItemScreenAndClearsAPendingRecall) {
    std::vector<std::string> calls;
    core::SpeedUpData pending;
    core::OnSpeedUp target;
    // Taken by reference, so the assignments below change the hooks that the row calls.
    core::TimerScript::Hooks& hooks = core::TimerScript::hooks();
    hooks.clearPendingRecall = [&] { calls.push_back("clear recall"); };
    hooks.setPendingSpeedUp = [&](core::SpeedUpData data, core::OnSpeedUp onUse) {
        calls.push_back("speed-up");
        pending = std::move(data);
        target = std::move(onUse);
    };
    hooks.openVoucherForScreen = [&](const std::shared_ptr<core::TimerDataUnit>& timer) {
        calls.push_back("open " + timer->timerDicID);
    };
    auto timer = Base("b1", 100, 0);
    core::TimerScript& row = WithRow(*timer);
    int paid = 0;
    timer->onUseSeedUp = [&](const core::SpeedUpData& data) { paid += data.quantity; };
    timers->AddTimerMaster(timer);
    row.TimerSpeedUp("SpeedUp");
    // The order matters as well as the content: the pending recall goes first, and the speed-up is
    // stored before the screen opens.
    EXPECT_EQ(calls, (std::vector<std::string>{"clear recall", "speed-up", "open b1"}));
    EXPECT_EQ(pending.timerID, "b1");
    EXPECT_EQ(pending.type, "SpeedUp");
    EXPECT_EQ(pending.quantity, 1);
    ASSERT_TRUE(target);
    // Using the item calls back into the timer's own onUseSeedUp. The total is 0 + 3 = 3; had
    // TimerSpeedUp already paid its quantity of 1, it would be 4.
    target(core::SpeedUpData{.timerID = "b1", .type = "SpeedUp", .quantity = 3});
    EXPECT_EQ(paid, 3);

    calls.clear();
    timers->ClearTimerMaster("b1");
    engine::Object& stale = core::BuildTimerProgressRow(*holder);
    auto& staleRow = stale.Require<core::TimerScript>();
    // The row is given the identifier of a timer that was just removed, so looking up "b1" finds
    // nothing.
    staleRow._id = "b1";
    staleRow.TimerSpeedUp("SpeedUp");
    EXPECT_EQ(calls, (std::vector<std::string>{"clear recall"})) << "a timer that is gone opens nothing";
}

TEST_F(TimerOptionsTest, ARecallHandsTheMarchToTheItemScreenAndClearsAPendingSpeedUp) {
    std::vector<std::string> calls;
    core::RecallData pending;
    core::TimerScript::Hooks& hooks = core::TimerScript::hooks();
    hooks.clearPendingSpeedUp = [&] { calls.push_back("clear speed-up"); };
    hooks.setPendingRecall = [&](core::RecallData data, const core::OnRecall&) {
        calls.push_back("recall");
        pending = std::move(data);
    };
    hooks.openVoucherForScreen = [&](const std::shared_ptr<core::TimerDataUnit>&) { calls.push_back("open"); };
    auto march = std::make_shared<core::KingdomViewTimerDataUnit>();
    march->timerDicID = "m1";
    march->timeDuration = 100;
    core::TimerScript& row = WithRow(*march);
    timers->AddTimerMaster(march);
    row.TimerRecall("RecallTroops");
    EXPECT_EQ(calls, (std::vector<std::string>{"clear speed-up", "recall", "open"}));
    EXPECT_EQ(pending.timerID, "m1");
    EXPECT_EQ(pending.type, "RecallTroops");
    // Compares pointers: the item screen gets the very march that was added, not a copy of it.
    EXPECT_EQ(pending.kingdomViewTimerDataUnit, march);
}

TEST_F(TimerOptionsTest, PardonGoesOnlyWithACapturedHero) {
    int pardons = 0;
    core::TimerScript::hooks().PardonHero = [&](const std::any& hero) {
        // any_cast needs the exact type and throws otherwise, which is why the test stores a
        // std::string below and not a bare literal.
        EXPECT_EQ(std::any_cast<std::string>(hero), "hero_1");
        ++pardons;
    };
    auto timer = Base("p1", 100, 0);
    core::TimerScript& row = WithRow(*timer);
    // callbackdata has not been set yet, so this press must not reach the hook; of the two presses
    // only the second counts.
    row.onPardonPressed();
    row.callbackdata = std::string("hero_1");
    row.onPardonPressed();
    EXPECT_EQ(pardons, 1);
}

}  // namespace
