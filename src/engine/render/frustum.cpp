/*
 * Reads six clip planes from a matrix and refuses a box that lies wholly behind one of them, so a
 * box just outside a corner may still pass.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // The planes stay unnormalised, since Sees needs only the sign of the sum.
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Frustum::Sees(const Bounds& box) const {
    if (box.Empty()) return false;
    const glm::vec3 center = box.Center(), extent = box.Extents();
    for (const glm::vec4& plane : planes_) {
        const glm::vec3 normal(plane);
        const float reach = glm::dot(glm::abs(normal), extent);
        if (glm::dot(normal, center) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
