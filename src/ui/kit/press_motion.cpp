/*
 * Turns the selectable's pressed changes into a short scale task. Every scale goes through Apply,
 * which remembers it as the starting point of the next task.
 */
#include "ui/kit/press_motion.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/selectable.h"
#include "ui/kit/theme.h"

namespace kit {

void PressMotion::Awake() {
    if (auto* selectable = Owner().GetComponent<engine::Selectable>()) {
        selectable->onPressedChanged.Add(*this, [this](bool pressed) { OnPressed(pressed); });
    }
}

// Returns to full size at once, so a control hidden while held down does not come back shrunken.
void PressMotion::OnDisable() { Apply(1.0f); }

void PressMotion::OnPressed(bool pressed) {
    // A quick tap releases before the shrink ends; two running tasks would both write the scale.
    StopTask("press");
    StartTask(Animate(pressed ? theme::kPressScale : 1.0f, pressed ? theme::kPressIn : theme::kPressOut), "press");
}

engine::Task PressMotion::Animate(float to, float seconds) {
    // Starting from the current scale lets a release at 0.98 grow from 0.98 without a jump.
    const float from = current_;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time().unscaledDeltaTime;
        const float t = std::min(elapsed / seconds, 1.0f);
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        Apply(from + (to - from) * eased);
    }
}

void PressMotion::Apply(float scale) {
    current_ = scale;
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) rect->scale = glm::vec3(scale, scale, 1.0f);
}

}  // namespace kit
