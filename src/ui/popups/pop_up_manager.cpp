/*
 * Shows a toast by writing its text and running the Slide task, which moves one window down, holds
 * it and moves it back. ShowPopUp stops the running slide by its task name before starting
 * another, so two never fight over the window's position.
 */
#include "ui/popups/pop_up_manager.h"

#include "engine/base/log.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "ui/popups/slide_motion.h"

namespace ui {
namespace {
constexpr const char* kSlideTask = "slide";
}  // namespace

void PopUpManager::Awake() { instance = this; }

void PopUpManager::ShowPopUp(std::string_view content, bool isHard) {
    (void)isHard;
    if (engine::Label* text = popUpText.TryGet()) text->SetText(content);
    StopTask(kSlideTask);
    if (!popUpWindow) {
        engine::LogWarning("PopUpManager: no toast window is set; '{}' is not shown", content);
        return;
    }
    StartTask(Slide(), kSlideTask);
}

// Judged by position, not by the task, so it is also true during the hold, when the window sits
// 120 units from its rest place.
bool PopUpManager::Sliding() const {
    const engine::RectTransform* window = popUpWindow.TryGet();
    return window != nullptr && glm::distance(window->anchoredPosition, kRestTarget) >= kMessageCloseEnough;
}

engine::Task PopUpManager::Slide() {
    // The window is looked up again after every wait: the scene may destroy it in between.
    if (engine::RectTransform* window = popUpWindow.TryGet()) window->anchoredPosition = kRestTarget;
    // The steps shrink as the window nears its target. With a fixed step of 0.02 s, speed 6 gives
    // a blend of 0.12: the first frame covers 14.4 of the 120 units, the next about 12.7.
    while (engine::RectTransform* window = popUpWindow.TryGet()) {
        if (!SlideStep(window->anchoredPosition, kEndTarget, popUpSpeed)) break;
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(showTime);
    while (engine::RectTransform* window = popUpWindow.TryGet()) {
        if (!SlideStep(window->anchoredPosition, kRestTarget, popUpSpeed)) break;
        co_await engine::NextFrame();
    }
}

}  // namespace ui
