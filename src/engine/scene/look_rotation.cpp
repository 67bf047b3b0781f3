/*
 * Builds the rotation that turns +z onto forward and keeps +y as near to up as it can; a forward
 * of almost no length gives the identity.
 */
#include "engine/scene/look_rotation.h"

#include <cmath>

namespace engine {

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < 1e-8f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 across = glm::cross(up, z);
    if (glm::length(across) < 1e-6f) {
        // An up that is zero or parallel to forward fixes no sideways axis, so a world axis well
        // away from forward stands in: for forward 0, 1, 0 that is 0, 0, 1.
        across = glm::cross(std::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1), z);
    }
    const glm::vec3 x = glm::normalize(across);
    const glm::vec3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

}  // namespace engine
