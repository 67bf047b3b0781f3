#pragma once
// The turn that points an object along a direction.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The turn whose +z looks along `forward` with its +y as near `up` as it can be; the identity for no direction.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

}  // namespace engine
