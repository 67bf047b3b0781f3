/*
 * Moves two marquee copies in step and sends the arrived one behind.
 */
#include "ui/text/marquee_step.h"

#include "engine/widgets/rect_transform.h"

namespace ui {

bool MarqueeStep(engine::RectTransform& leading, engine::RectTransform& trailing, glm::vec2 target, float maxStep) {
    const glm::vec2 toTarget = target - leading.anchoredPosition;
    const float distance = glm::length(toTarget);
    if (distance <= kMarqueeArrival) return false;
    // The arrival check keeps `distance` above zero for this division.
    const glm::vec2 step = distance <= maxStep ? toTarget : toTarget / distance * maxStep;
    leading.anchoredPosition += step;
    trailing.anchoredPosition += step;
    return true;
}

void MarqueeWrap(engine::RectTransform& arrived, float resetDistance) {
    // With the copies at 0 and 100, the first goes to 200.
    arrived.anchoredPosition.x += 2.0f * resetDistance;
}

}  // namespace ui
