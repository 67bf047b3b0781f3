#pragma once
// Reads the `d` attribute of an SVG path (every command, absolute and relative, arcs included) into polygons.
//
// Curves are flattened so that no point of a segment strays more than `tolerance` (in the path's own units)
// from the true curve. Malformed data gives nullopt and a reason naming the offset, never a partial shape.

#include <optional>
#include <string>
#include <string_view>

#include "art/icons/vector_path.h"

namespace art {

std::optional<VectorPath> ParseSvgPath(std::string_view data, float tolerance, std::string* error = nullptr);

}  // namespace art
