// The scene's message components on their kit templates, on real widgets and the stepped clock: the toast's
// slide and stay, the soft and hard reset popups, the message panel, and both waiting screens' time-outs with
// the hooks the app fills.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/popups/message_hooks.h"
#include "ui/popups/message_templates.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/popups/pop_up_message_master.h"
#include "ui/popups/popup_manager_master.h"
#include "ui/popups/waiting_manager.h"
#include "ui/popups/waiting_manager_game_play.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

class MessageComponentsTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ui::MessageHooks::stopAllServerCoroutines = [this] { ++stops; };
        ui::MessageHooks::quitApplication = [this] { ++quits; };
    }
    void TearDown() override {
        ui::MessageHooks::stopAllServerCoroutines = nullptr;
        ui::MessageHooks::quitApplication = nullptr;
        WidgetTest::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until `done`, at most `limit`; the frames it took.
    template <class Done>
    int FramesUntil(Done done, int limit = 2000) {
        int frames = 0;
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    static bool Near(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 0.02f; }

    int stops = 0;
    int quits = 0;
};

TEST_F(MessageComponentsTest, TheToastSlidesInStaysItsTimeAndSlidesBack) {
    ui::PopUpManager& toast = ui::BuildToastTemplate(canvas->Owner());
    toast.popUpSpeed = 6.0f;
    toast.showTime = 1.0f;
    Frame();
    EXPECT_EQ(ui::PopUpManager::instance.TryGet(), &toast);
    engine::RectTransform& window = *toast.popUpWindow;
    window.anchoredPosition = {0.0f, -300.0f};  // wherever it was, a toast starts from the rest place

    toast.ShowPopUp("<b>Gold</b> arrived", true);
    // The first step runs at once: one Lerp from the rest place by the fixed step times the speed.
    const glm::vec2 first = glm::mix(ui::PopUpManager::kRestTarget, ui::PopUpManager::kEndTarget, kStep * 6.0f);
    EXPECT_NEAR(window.anchoredPosition.y, first.y, 1e-4f);
    EXPECT_EQ(toast.popUpText->Text(), "<b>Gold</b> arrived");
    EXPECT_FALSE(toast.popUpText->style.markup);

    FramesUntil([&] { return Near(window.anchoredPosition, ui::PopUpManager::kEndTarget); });
    ASSERT_TRUE(Near(window.anchoredPosition, ui::PopUpManager::kEndTarget));
    const glm::vec2 shown = window.anchoredPosition;
    Frames(50);  // within the second it stays
    EXPECT_EQ(window.anchoredPosition, shown);
    const int back = FramesUntil([&] { return Near(window.anchoredPosition, ui::PopUpManager::kRestTarget); });
    EXPECT_GT(back, 10);
    EXPECT_FALSE(toast.Sliding());
    Frames(30);
    EXPECT_TRUE(Near(window.anchoredPosition, ui::PopUpManager::kRestTarget));
}

TEST_F(MessageComponentsTest, ASecondToastRestartsFromTheRestPlaceAndAWindowGoneMidSlideIsNoFault) {
    ui::PopUpManager& toast = ui::BuildToastTemplate(canvas->Owner());
    Frame();
    toast.ShowPopUp("first");
    Frames(20);
    toast.ShowPopUp("second");
    const glm::vec2 first =
        glm::mix(ui::PopUpManager::kRestTarget, ui::PopUpManager::kEndTarget, kStep * toast.popUpSpeed);
    EXPECT_NEAR(toast.popUpWindow->anchoredPosition.y, first.y, 1e-4f);
    EXPECT_EQ(toast.popUpText->Text(), "second");

    engine.GetWorld().Destroy(toast.popUpWindow->Owner());
    Frames(400);
    toast.ShowPopUp("third");  // logged and skipped
    Frame();
}

TEST_F(MessageComponentsTest, TheSoftResetSaysServerNotWorkingWithoutContentAndLeavesByItself) {
    const struct {
        std::optional<std::string_view> content;
        std::string shown;
    } cases[] = {{std::nullopt, "Server not working"}, {"", "Server not working"}, {"Lost the keep", "Lost the keep"}};
    ui::PopupManagerMaster& master = ui::BuildResetPopupTemplate(canvas->Owner());
    master.showTime = 0.5f;
    Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        master.ShowPopUp(c.content, true);
        EXPECT_EQ(master.popUpTextSR->Text(), c.shown);
        engine::RectTransform& window = *master.popUpWindowSR;
        FramesUntil([&] { return Near(window.anchoredPosition, master.endTarget); });
        EXPECT_TRUE(Near(window.anchoredPosition, master.endTarget));
        EXPECT_FALSE(master.inputBlocker->ActiveSelf());
        FramesUntil([&] { return !master.Running(); });
        EXPECT_TRUE(Near(window.anchoredPosition, master.restTarget));
    }
    // A second show during the slide starts again from the rest place.
    master.ShowPopUp("one", true);
    Frames(10);
    master.ShowPopUp("two", true);
    const glm::vec2 first = glm::mix(master.restTarget, master.endTarget, kStep * master.popUpMoveSpeed);
    EXPECT_NEAR(master.popUpWindowSR->anchoredPosition.y, first.y, 1e-4f);
}

TEST_F(MessageComponentsTest, TheHardResetBlocksInputUntilThePlayerTriesAgainOrQuits) {
    ui::PopupManagerMaster& first = ui::BuildResetPopupTemplate(canvas->Owner());
    ui::PopupManagerMaster& second = ui::BuildResetPopupTemplate(canvas->Owner());
    Frame();
    EXPECT_EQ(ui::PopupManagerMaster::instance.TryGet(), &first) << "the first one shown stays the instance";
    (void)second;

    first.ShowPopUp("The server restarted", false);
    EXPECT_TRUE(first.inputBlocker->ActiveSelf());
    EXPECT_EQ(first.popUpTextHR->Text(), "The server restarted");
    EXPECT_EQ(first.popUpTextSR->Text(), "") << "a hard reset leaves the soft text alone";
    FramesUntil([&] { return !first.Running(); });
    EXPECT_GT(first.popUpWindowHR->scale.x, 0.98f);
    Frames(600);
    EXPECT_TRUE(first.inputBlocker->ActiveSelf()) << "the hard window stays up";

    first.QuitNow();
    EXPECT_EQ(quits, 1);
    first.ResetPopUp();
    EXPECT_FALSE(first.inputBlocker->ActiveSelf());
    EXPECT_EQ(first.popUpWindowHR->scale, glm::vec3(0.0f));
    EXPECT_EQ(first.popUpWindowSR->scale, glm::vec3(0.0f));

    // A reset during the scale-in stops it: the window stays at zero.
    first.ShowPopUp("again", false);
    Frames(3);
    first.ResetPopUp();
    Frames(120);
    EXPECT_EQ(first.popUpWindowHR->scale, glm::vec3(0.0f));
    EXPECT_FALSE(first.inputBlocker->ActiveSelf());

    // Try again restarts the client from its first scene.
    first.ShowPopUp("again", false);
    engine::Object* before = screen;
    first.TryAgain();
    Frames(3);
    EXPECT_NE(screen, before);
    EXPECT_FALSE(ui::PopupManagerMaster::instance) << "the instance went with its scene";
}

TEST_F(MessageComponentsTest, TheMessagePanelShowsItselfWithTheMessageAndItsOkHidesIt) {
    ui::PopUpMessageMaster& panel = ui::BuildMessagePanelTemplate(canvas->Owner());
    Frame();
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    panel.EnablePopUp("Your <color=#FF0000>army</color> is home");
    Frame();
    EXPECT_TRUE(panel.Owner().ActiveInHierarchy());
    EXPECT_EQ(panel.popUpMasterUIText->Text(), "Your <color=#FF0000>army</color> is home");
    EXPECT_FALSE(panel.popUpMasterUIText->style.markup);
    Tap(PixelOf(panel.Owner().GetComponentInChildren<engine::Button>()->Owner()));
    EXPECT_FALSE(panel.Owner().ActiveSelf());
}

// Both waiting screens: stopped before the time-out nothing more happens; after it the requests are stopped
// and the message window offers to try again, over the overlay that stays.
TEST_F(MessageComponentsTest, AWaitingScreenTimesOutOnlyWhenNotStoppedInTime) {
    const struct {
        const char* name;
        bool gamePlay;
        float stopAfter;  // seconds; 0 never stops
    } cases[] = {{"stopped in time", false, 1.0f},
                 {"timed out", false, 0.0f},
                 {"game play, stopped in time", true, 1.0f},
                 {"game play, timed out", true, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stops = 0;
        ui::WaitingScreen* screenPart = nullptr;
        if (c.gamePlay) {
            auto& waiting = ui::BuildWaitingManagerGamePlayTemplate(canvas->Owner());
            Frame();
            EXPECT_EQ(ui::WaitingManagerGamePlay::instance.TryGet(), &waiting);
            waiting.StartWaiting();
            waiting.StartTimer();
            screenPart = &waiting;
        } else {
            auto& waiting = ui::BuildWaitingManagerTemplate(canvas->Owner());
            Frame();
            EXPECT_EQ(ui::WaitingManager::instance.TryGet(), &waiting);
            waiting.StartWaiting();
            screenPart = &waiting;
        }
        ui::WaitingScreen& waiting = *screenPart;
        EXPECT_TRUE(waiting.Waiting());
        const int seconds = static_cast<int>(c.stopAfter > 0.0f ? c.stopAfter : 25.0f);
        Frames(seconds * 60);
        if (c.stopAfter > 0.0f) waiting.StopWaiting();
        Frames(30 * 60);
        const bool timedOut = c.stopAfter == 0.0f;
        EXPECT_EQ(stops, timedOut ? 1 : 0);
        EXPECT_EQ(waiting.popUpWindow->ActiveSelf(), timedOut);
        EXPECT_EQ(waiting.Waiting(), timedOut);
        if (timedOut) EXPECT_EQ(waiting.popUpText->Text(), "Time out please try again!");
        if (timedOut) waiting.QuitNow();
        engine.GetWorld().Destroy(waiting.Owner());
        Frame();
    }
    EXPECT_EQ(quits, 2);
}

TEST_F(MessageComponentsTest, TheGamePlayWaitingScreenCountsOnlyBetweenItsOwnCalls) {
    auto& waiting = ui::BuildWaitingManagerGamePlayTemplate(canvas->Owner());
    waiting.timeOutDuration = 1.0f;
    Frame();
    waiting.StartWaiting();
    Frames(180);
    EXPECT_EQ(stops, 0) << "showing the overlay alone starts no time-out";
    const engine::TaskHandle timer = waiting.StartTimer();
    Frames(30);
    waiting.StopTimer(timer);
    Frames(180);
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(waiting.Waiting()) << "stopping the timer keeps the overlay";
    waiting.StopTimer(timer);  // again, once it is over: harmless
}

TEST_F(MessageComponentsTest, TheSpinnerTurnsByTheFixedStepTimesItsSpeedOnlyWhileShown) {
    auto& waiting = ui::BuildWaitingManagerTemplate(canvas->Owner());
    waiting.rotationSpeed = 90.0f;
    Frame();
    Frames(60);
    EXPECT_EQ(waiting.toRotate->rotation.z, 0.0f) << "hidden, it stands still";
    waiting.StartWaiting();
    const int fixedSteps = 60;
    Frames(fixedSteps);
    const float expected = static_cast<float>(fixedSteps) * engine.Time().fixedDeltaTime * 90.0f;
    EXPECT_NEAR(waiting.toRotate->rotation.z, expected, 90.0f * engine.Time().fixedDeltaTime * 1.5f);
}

TEST_F(MessageComponentsTest, WithoutHooksQuittingAndTimingOutAreLoggedAndSkipped) {
    ui::MessageHooks::stopAllServerCoroutines = nullptr;
    ui::MessageHooks::quitApplication = nullptr;
    auto& waiting = ui::BuildWaitingManagerTemplate(canvas->Owner());
    waiting.timeOutDuration = 0.5f;
    Frame();
    waiting.StartWaiting();
    Frames(60);
    EXPECT_TRUE(waiting.popUpWindow->ActiveSelf());
    waiting.QuitNow();
    ui::BuildResetPopupTemplate(canvas->Owner()).QuitNow();
    Frame();
}

}  // namespace
