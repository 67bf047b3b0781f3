#pragma once
// How much of each pixel a shape covers, 0 to 1, rows from the top.

#include <algorithm>
#include <vector>

namespace art {

struct CoverageMask {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    CoverageMask() = default;
    CoverageMask(int width, int height)
        : width(width), height(height), values(static_cast<std::size_t>(std::max(width * height, 0)), 0.0f) {}
    float At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return values[static_cast<std::size_t>(y) * width + x];
    }
    float& operator()(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
};

// The mask grown outwards by `radius` pixels with a soft edge: the coverage of an outline drawn round it.
CoverageMask Dilate(const CoverageMask& mask, float radius);

}  // namespace art
