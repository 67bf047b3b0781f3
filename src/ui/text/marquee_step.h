#pragma once
// One frame of a marquee's travel, shared by both marquee components: the leading copy moves towards the
// target by at most `maxStep`, and the other copy moves by the same amount, so the two keep their distance.

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace ui {

// The leading copy's distance from the target at which it counts as arrived.
inline constexpr float kMarqueeArrival = 0.05f;

// False, moving nothing, when the leading copy has already arrived.
bool MarqueeStep(engine::RectTransform& leading, engine::RectTransform& trailing, glm::vec2 target, float maxStep);

// Puts the copy that arrived behind the other one: `resetDistance` is the distance between the two.
void MarqueeWrap(engine::RectTransform& arrived, float resetDistance);

}  // namespace ui
