/*
 * Runs the two reset popups as one task kept in show_: SoftReset slides a window in and out,
 * HardReset scales one up over the input blocker. ShowPopUp writes the text, stops the running
 * task and starts the matching one. HardReset ends with its window still up; ResetPopUp takes it
 * down, which TryAgain does before restarting the client.
 */
#include "ui/popups/popup_manager_master.h"

#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "ui/popups/message_hooks.h"
#include "ui/popups/slide_motion.h"

namespace ui {
namespace {

void Write(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* target = label.TryGet()) target->SetText(text);
}

}  // namespace

void PopupManagerMaster::OnEnable() {
    if (!instance) instance = this;
}

void PopupManagerMaster::ShowPopUp(std::optional<std::string_view> content, bool isSoftReset) {
    if (isSoftReset) {
        Write(popUpTextSR, content && !content->empty() ? *content : kNoContent);
    } else {
        // The hard window has no fallback text: missing content clears the label, so an earlier
        // message is not left standing.
        Write(popUpTextHR, content.value_or(std::string_view{}));
    }
    StopTask(show_);
    show_ = StartTask(isSoftReset ? SoftReset() : HardReset(), "show");
}

void PopupManagerMaster::TryAgain() {
    ResetPopUp();
    MessageHooks::RestartFromFirstScene();
}

void PopupManagerMaster::QuitNow() { MessageHooks::Quit("PopupManagerMaster"); }

// The show is stopped too: a hard window still scaling in would otherwise grow back over the screen.
void PopupManagerMaster::ResetPopUp() {
    StopTask(show_);
    if (engine::Object* blocker = inputBlocker.TryGet()) blocker->SetActive(false);
    if (engine::RectTransform* window = popUpWindowHR.TryGet()) window->scale = glm::vec3(0.0f);
    if (engine::RectTransform* window = popUpWindowSR.TryGet()) window->scale = glm::vec3(0.0f);
}

engine::Task PopupManagerMaster::SoftReset() {
    // Each show starts from the rest place, so one that was cut short halfway replays the full
    // slide.
    if (engine::RectTransform* window = popUpWindowSR.TryGet()) {
        window->anchoredPosition = restTarget;
        window->scale = glm::vec3(1.0f);  // a reset leaves it at zero
    }
    while (engine::RectTransform* window = popUpWindowSR.TryGet()) {
        if (!SlideStep(window->anchoredPosition, endTarget, popUpMoveSpeed)) break;
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(showTime);
    while (engine::RectTransform* window = popUpWindowSR.TryGet()) {
        if (!SlideStep(window->anchoredPosition, restTarget, popUpMoveSpeed)) break;
        co_await engine::NextFrame();
    }
}

engine::Task PopupManagerMaster::HardReset() {
    if (engine::Object* blocker = inputBlocker.TryGet()) blocker->SetActive(true);
    while (engine::RectTransform* window = popUpWindowHR.TryGet()) {
        // Grows from the current scale, not from zero: after ResetPopUp that is the full growth,
        // while a second show over an open window has nothing left to move.
        glm::vec2 scale(window->scale);
        if (!SlideStep(scale, glm::vec2(1.0f), popUpSpeed)) break;
        // SlideStep works on a vec2, so x and y are blended in a copy and z is set to 1 at once.
        // With a fixed step of 0.02 s, speed 8 blends by 0.16, so the scale goes 0, 0.16, 0.2944
        // and so on.
        window->scale = glm::vec3(scale, 1.0f);
        co_await engine::NextFrame();
    }
}

}  // namespace ui
