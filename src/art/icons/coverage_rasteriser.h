#pragma once
// Fills a VectorPath into an anti-aliased CoverageMask with its own scanline rasteriser.
//
// Each pixel row is sampled on 16 sub-rows; along a sub-row the covered length of each pixel is exact, so
// edges come out smooth at any slant. Both fill rules are honoured, holes included.

#include <glm/glm.hpp>

#include "art/icons/coverage_mask.h"
#include "art/icons/vector_path.h"

namespace art {

// Maps path units to mask pixels: pixel = point * scale + offset.
struct PathPlacement {
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
};

CoverageMask Rasterise(const VectorPath& path, int width, int height, const PathPlacement& placement = {});

}  // namespace art
