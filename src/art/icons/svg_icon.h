#pragma once
// An icon's SVG body (one or more <path> elements on a 512 x 512 view box) turned into a coverage mask.
//
// Only what icon sets use is read: `d`, `fill-rule` and `fill` (any fill, `currentColor` included, is drawn as
// the icon's own colour later; `fill="none"` skips the path). Anything else in the body is ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/icons/coverage_mask.h"
#include "art/icons/vector_path.h"

namespace art {

constexpr float kIconViewBox = 512.0f;

// The filled paths of a body; nullopt (and a reason) when a path's data is malformed or there is none.
std::optional<std::vector<VectorPath>> ParseIconBody(std::string_view body, std::string* error = nullptr);

// Turns the shapes clockwise on screen about the view box's centre.
void Turn(std::vector<VectorPath>& shapes, float degrees);

// The union of the shapes' coverage, the view box fitted into `size` pixels less `margin` on each side.
CoverageMask RasteriseIcon(const std::vector<VectorPath>& shapes, int size, float margin);

}  // namespace art
