#pragma once
// The straight distance between two cells, which marches and the alliance's sending measure their travel by. The
// cell differences are whole numbers, taken as floats before they are squared.

#include <cmath>

#include <glm/glm.hpp>

namespace world {

struct DistanceVector2Int {
    static float DistanceVector2IntFun(glm::ivec2 a, glm::ivec2 b) {
        const auto dx = static_cast<float>(a.x - b.x);
        const auto dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }
};

}  // namespace world
