/*
 * Runs the waiting overlay: the fixed update turns the spinner while it shows, and the time-out
 * and the message window run as tasks of this component. TimeOut ends in ShowPopUp, which stops
 * just the task named "window", so the time-out that called it is not cut off halfway.
 */
#include "ui/popups/waiting_screen.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "ui/popups/message_hooks.h"

namespace ui {

void WaitingScreen::FixedUpdate() {
    engine::RectTransform* spinner = toRotate.TryGet();
    if (spinner == nullptr || !spinner->Owner().ActiveInHierarchy()) return;
    // fmod keeps the sign and bounds the angle, so a long wait does not cost precision: at -240
    // degrees a second a step of 0.02 s adds -4.8, and -358 goes to -362.8 and then to -2.8.
    const float turn = engine::Time().fixedDeltaTime * rotationSpeed;
    spinner->rotation.z = std::fmod(spinner->rotation.z + turn, 360.0f);
}

void WaitingScreen::ShowWaitScreen() {
    if (engine::Object* screen = waitScreen.TryGet()) screen->SetActive(true);
}

engine::TaskHandle WaitingScreen::StartTimeOut() { return StartTask(TimeOut(), "time out"); }

void WaitingScreen::StopWaiting() {
    StopAllTasks();
    if (engine::Object* screen = waitScreen.TryGet()) screen->SetActive(false);
}

void WaitingScreen::ShowPopUp(std::string_view content) {
    if (engine::Label* text = popUpText.TryGet()) text->SetText(content);
    StopTask("window");
    StartTask(OpenWindow(), "window");
}

void WaitingScreen::TryAgain() { MessageHooks::RestartFromFirstScene(); }

void WaitingScreen::QuitNow() { MessageHooks::Quit("WaitingScreen"); }

bool WaitingScreen::Waiting() const {
    const engine::Object* screen = waitScreen.TryGet();
    return screen != nullptr && screen->ActiveInHierarchy();
}

engine::Task WaitingScreen::TimeOut() {
    co_await engine::Seconds(timeOutDuration);
    MessageHooks::StopAllServerCoroutines("WaitingScreen");
    ShowPopUp(kTimeOutMessage);
}

engine::Task WaitingScreen::OpenWindow() {
    if (engine::Object* window = popUpWindow.TryGet()) window->SetActive(true);
    co_return;
}

}  // namespace ui
