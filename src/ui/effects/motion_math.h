#pragma once
// The small sums the effects share: a triangle wave, clamped blends, and turning to face a direction.

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ui {

// Rises from 0 to `length` and falls back to 0 as `t` grows by 2 x `length`; 0 for a length of 0 or less.
inline float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    const float period = 2.0f * length;
    float phase = std::fmod(t, period);
    if (phase < 0.0f) phase += period;
    return length - std::abs(phase - length);
}

// a + (b - a) x t, with t clamped to 0..1 (per component for vectors and colours).
template <class T>
T Lerp(const T& a, const T& b, float t) {
    const float clamped = glm::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * clamped;
}

// The rotation whose forward (+z) points along `direction`, with `up` on top as near as it can be. False, and
// nothing written, when the direction is zero or along `up`.
inline bool LookRotation(glm::vec3 direction, glm::vec3 up, glm::quat& rotation) {
    if (glm::length(direction) < 1e-6f) return false;
    const glm::vec3 forward = glm::normalize(direction);
    const glm::vec3 side = glm::cross(up, forward);
    if (glm::length(side) < 1e-6f) return false;
    const glm::vec3 right = glm::normalize(side);
    const glm::vec3 top = glm::cross(forward, right);
    rotation = glm::quat_cast(glm::mat3(right, top, forward));
    return true;
}

}  // namespace ui
