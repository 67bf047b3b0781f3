#pragma once
// A filled outline made of closed polygons: what an SVG path becomes once its curves are flattened.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace art {

enum class FillRule : std::uint8_t { NonZero, EvenOdd };

struct VectorPath {
    // Each contour is closed implicitly (its last point joins its first).
    std::vector<std::vector<glm::vec2>> contours;
    FillRule fillRule = FillRule::NonZero;

    bool Empty() const { return contours.empty(); }
};

}  // namespace art
