/*
 * Runs opening and closing as two named tasks that add up frame time and hand a progress from 0 to
 * 1 to one function, which sets scale and alpha. The closing flag blocks a late opening and a
 * second close.
 */
#include "ui/kit/popup_motion.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/theme.h"

namespace kit {

void PopupMotion::Start() {
    if (!closing_) StartTask(Open(), "open");
}

engine::Task PopupMotion::Open() {
    float elapsed = 0.0f;
    // Sets the small, transparent state before the first wait, so the panel does not begin at full
    // size.
    Apply(0.0f);
    while (elapsed < theme::kPopupOpen) {
        co_await engine::NextFrame();
        elapsed += engine::Time().unscaledDeltaTime;
        Apply(std::min(elapsed / theme::kPopupOpen, 1.0f));
    }
}

void PopupMotion::Close(engine::Object& popupRoot) {
    if (closing_) return;
    closing_ = true;
    StopTask("open");
    StartTask(CloseThenDestroy(popupRoot), "close");
}

// Holds a handle because the popup may be destroyed elsewhere between frames.
engine::Task PopupMotion::CloseThenDestroy(engine::Handle<engine::Object> popupRoot) {
    float elapsed = 0.0f;
    while (elapsed < theme::kPopupClose) {
        co_await engine::NextFrame();
        elapsed += engine::Time().unscaledDeltaTime;
        Apply(1.0f - std::min(elapsed / theme::kPopupClose, 1.0f));
    }
    if (engine::Object* root = popupRoot.TryGet()) engine::Destroy(*root);
}

void PopupMotion::Apply(float t) {
    // Ease-out: t = 0.5 gives 1 - 0.25 = 0.75, which from a start scale of 0.92 is a scale of
    // 0.98.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const float scale = theme::kPopupStartScale + (1.0f - theme::kPopupStartScale) * eased;
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) rect->scale = glm::vec3(scale, scale, 1.0f);
    if (auto* group = Owner().GetComponent<engine::CanvasGroup>()) group->alpha = eased;
}

}  // namespace kit
