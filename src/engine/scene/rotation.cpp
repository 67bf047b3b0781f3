/*
 * Measures the angle between two rotations and takes bounded steps along it.
 */
#include "engine/scene/rotation.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AngleBetween(const glm::quat& from, const glm::quat& to) {
    // q and -q are one rotation: take the shorter way.
    const float dot = std::min(std::abs(glm::dot(glm::normalize(from), glm::normalize(to))), 1.0f);
    // The dot is the cosine of half the angle: 0.707 gives 45, doubled to 90.
    return glm::degrees(2.0f * std::acos(dot));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= 0.0f || angle <= maxDegrees) return glm::normalize(to);
    if (maxDegrees <= 0.0f) return from;
    // 30 of 90 degrees is a third of the way.
    return glm::slerp(glm::normalize(from), glm::normalize(to), maxDegrees / angle);
}

}  // namespace engine
