#pragma once
// What the two waiting screens share: the turning spinner over the overlay, the time-out that stops every
// request in flight and offers "try again" or "quit", and the message window. The component must sit on an
// object that stays shown: its tasks end when its object is hidden.

#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Object;
class RectTransform;
}  // namespace engine

namespace ui {

class WaitingScreen : public engine::Component {
public:
    static constexpr std::string_view kTimeOutMessage = "Time out please try again!";

    engine::Handle<engine::RectTransform> toRotate;
    engine::Handle<engine::Object> waitScreen;
    float rotationSpeed = -240.0f;  // degrees a second; below zero turns clockwise
    float timeOutDuration = 20.0f;
    engine::Handle<engine::Label> popUpText;
    engine::Handle<engine::Object> popUpWindow;

    // Stops every task of this component, the time-out with it, and hides the overlay.
    void StopWaiting();
    void ShowPopUp(std::string_view content);
    void TryAgain();
    void QuitNow();

    bool Waiting() const;

    void FixedUpdate() override;

protected:
    WaitingScreen() : engine::Component(engine::kFixedUpdatePhase) {}
    void ShowWaitScreen();
    engine::TaskHandle StartTimeOut();

private:
    engine::Task TimeOut();
    engine::Task OpenWindow();
};

}  // namespace ui
