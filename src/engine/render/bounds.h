#pragma once
// An axis-aligned box, the currency of culling and of the colliders' broad tests.

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    void Grow(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool Overlaps(const Bounds& other) const {
        return !Empty() && !other.Empty() && glm::all(glm::lessThanEqual(min, other.max)) &&
               glm::all(glm::lessThanEqual(other.min, max));
    }
    // The box around this one once placed by `matrix`.
    Bounds Transformed(const glm::mat4& matrix) const {
        if (Empty()) return {};
        const glm::vec3 center = glm::vec3(matrix * glm::vec4(Center(), 1.0f));
        const glm::vec3 e = Extents();
        glm::vec3 extent(0.0f);
        for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(matrix[axis])) * e[axis];
        return {center - extent, center + extent};
    }
};

}  // namespace engine
