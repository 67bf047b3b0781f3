#pragma once
// The step shared by the message components' slides and scales: one frame's blend towards a target by the
// fixed time step times a speed, until within 0.02 of it.

#include <glm/glm.hpp>

#include "engine/engine.h"

namespace ui {

inline constexpr float kMessageCloseEnough = 0.02f;

// True, and `value` moved one step, while `value` is 0.02 or more away from `target`.
inline bool SlideStep(glm::vec2& value, glm::vec2 target, float speed) {
    if (glm::distance(value, target) < kMessageCloseEnough) return false;
    const float t = glm::clamp(engine::Time().fixedDeltaTime * speed, 0.0f, 1.0f);
    value += (target - value) * t;
    return true;
}

}  // namespace ui
