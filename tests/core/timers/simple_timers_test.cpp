// The small countdowns outside the registry: a bar with a day-and-clock text that tells its receiver when
// its owner finishes it, and time-outs that end play unless they were made for debugging.
#include <gtest/gtest.h>

#include "core/frame/game_manager.h"
#include "core/timers/base_timer.h"
#include "core/timers/time_out_manager_master.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"

namespace {

// The GameManager hooks are static, so they are emptied before the component is added, and the
// frame lets it start before a test body runs.
class SimpleTimersTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        core::GameManager::hooks() = {};
        screen->AddChild("Game").AddComponent<core::GameManager>();
        Frame();
    }
    // A quarter of a second is exact in binary, so the sum has no rounding error: Advance(2.0) is
    // eight frames.
    void Advance(double seconds) {
        for (double passed = 0.0; passed < seconds; passed += 0.25) Frame(0.25);
    }
};

// A receiver as a prison would be.
class Receiver final : public engine::Component, public core::ITimer<std::any> {
public:
    // The cast throws if the data is not an int, so the callback must be given an int, as the 7
    // below is.
    void onTimerFinished(const std::any& data) override { finished.push_back(std::any_cast<int>(data)); }
    std::vector<int> finished;
};

TEST_F(SimpleTimersTest, ABaseTimerShowsWhatIsLeftAndTellsItsReceiverWhenFinished) {
    engine::Object& object = engine::MakeWidget(canvas->Owner(), "Prison").Owner();
    auto& timer = object.AddComponent<core::BaseTimer>();
    timer.timerText = engine::MakeLabel(object, "");
    timer.timerBar = engine::MakeColorRect(object, glm::vec4(1.0f), "Bar");
    // 90000 seconds are one day (86400) and one hour. With one second gone, 89999 is left, which
    // is one day and 3599 seconds: "1.00:59:59".
    timer.initParams(0, 90000, 0);
    timer.startTimer();
    Advance(2.0);
    EXPECT_EQ(timer.remaningTime, 90000 - 1);
    EXPECT_EQ(timer.timerText->Text(), "1.00:59:59");
    EXPECT_GT(timer.timerBar->fillAmount, 0.0f);
    timer.stopTimer();
    const std::string stopped = timer.timerText->Text();
    Advance(3.0);
    EXPECT_EQ(timer.timerText->Text(), stopped);

    auto& receiver = object.AddComponent<Receiver>();
    timer.setOnTimeCompleteCallBack(receiver, 7);
    timer.onTimerFinished();
    EXPECT_EQ(receiver.finished, (std::vector<int>{7}));
    // The destruction is carried out by the frame that follows. The timer still has its callback
    // set then, so it must notice by itself that the receiver no longer exists.
    engine::Destroy(receiver);
    Frame();
    timer.onTimerFinished();  // the receiver is gone: nothing
    EXPECT_EQ(core::BaseTimer::ClockText(3723), "01:02:03");
}

TEST_F(SimpleTimersTest, ATimeOutEndsPlayOnlyWhenNotDebugging) {
    struct Case {
        bool debugging;
        bool stopped;
        bool endsPlay;
    };
    // Debugging, neither, stopped: only the middle case may end play.
    const Case cases[] = {{true, false, false}, {false, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debugging << c.stopped);
        // A time-out that ends play sets the scale to 0, and the next case would inherit that and
        // never see its time pass.
        engine.Time().timeScale = 1.0f;
        engine::Object& object = screen->AddChild("TimeOuts");
        auto& timeOuts = object.AddComponent<core::TimeOutManagerMaster>();
        Frame();
        EXPECT_TRUE(timeOuts.isDebug) << "made for debugging";
        timeOuts.isDebug = c.debugging;
        timeOuts.timeOutDuration = 2.0f;
        engine::Object& ended = engine::MakeWidget(canvas->Owner(), "Ended").Owner();
        ended.SetActive(false);
        timeOuts.timeOutObject = ended;
        const std::int32_t first = timeOuts.StartTimeOut("ignored");
        EXPECT_EQ(timeOuts.StartTimeOut("ignored"), first + 1);
        if (c.stopped) {
            timeOuts.StopTimeOut(first);
            timeOuts.StopTimeOut(first + 1);
            // An id that was never given out must be ignored.
            timeOuts.StopTimeOut(99);
        }
        Advance(3.0);
        EXPECT_EQ(ended.ActiveSelf(), c.endsPlay);
        EXPECT_EQ(engine.Time().timeScale == 0.0f, c.endsPlay);
        // Both entries stay in the dictionary in each case, whether their time-outs were stopped
        // or ran out.
        EXPECT_EQ(timeOuts.timeOutDictionary.size(), 2u);
        engine::Destroy(object);
    }
    engine.Time().timeScale = 1.0f;
}

}  // namespace
