#pragma once
// Paints an icon in the game's style: a vertical gradient fill inside a dark outline (look.md, Icons).

#include "art/icons/colour.h"
#include "art/icons/coverage_mask.h"
#include "platform/image/image.h"

namespace art {

struct IconStyle {
    Gradient fill;
    Colour outline = Colour::Hex(0x1A1420);
    float outlineWidth = 0.0f;  // pixels; 0 draws no outline
};

// The gradient runs over the view box's rows 40 to 470 (where icons have their ink), whatever the shape.
// The result has straight alpha, and every pixel that is not covered carries the outline's colour, so that
// filtering and mipmaps never pull a dark or foreign fringe in from the transparent surround.
platform::Image PaintIcon(const CoverageMask& fill, const IconStyle& style, float margin);

}  // namespace art
