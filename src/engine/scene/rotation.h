#pragma once
// Turning a rotation towards another at a bounded rate, as a page turning on its hinge does frame by frame.

#include <glm/gtc/quaternion.hpp>

namespace engine {

// The angle in degrees between two rotations (0 to 180).
float AngleBetween(const glm::quat& from, const glm::quat& to);
// `from` turned towards `to` by at most `maxDegrees`; `to` itself once it is that close.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

}  // namespace engine
