/*
 * Turns a coverage mask into a coloured image, row by row: the mask is widened for the outline,
 * the gradient gives the row's colour, and the two layers are blended. The margin must be the one
 * the mask was rasterised with, or the gradient slides off the shape.
 */
#include "art/icons/icon_painter.h"

#include <cmath>

#include "art/icons/svg_icon.h"

namespace art {
namespace {

// Clamping comes first, so adding a half rounds to nearest and 1.0 still gives 255.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

platform::Image PaintIcon(const CoverageMask& fill, const IconStyle& style, float margin) {
    const CoverageMask outline = style.outlineWidth > 0.0f ? Dilate(fill, style.outlineWidth) : fill;
    platform::Image image(fill.width, fill.height);
    const float scale = (static_cast<float>(fill.height) - 2.0f * margin) / kIconViewBox;
    const float gradientTop = margin + 40.0f * scale;
    const float gradientBottom = margin + 470.0f * scale;
    const Colour edge = style.outlineWidth > 0.0f ? style.outline : style.fill.bottom;
    for (int y = 0; y < fill.height; ++y) {
        // Sampled at the pixel's centre. With 128 rows and margin 5 the gradient runs from about
        // 14.2 to 113.3.
        const Colour body =
            style.fill.At((static_cast<float>(y) + 0.5f - gradientTop) / (gradientBottom - gradientTop));
        for (int x = 0; x < fill.width; ++x) {
            const float f = fill.At(x, y);
            const float o = std::max(outline.At(x, y), f);
            // The fill over the outline, in premultiplied terms, then back to straight alpha.
            const float alpha = f + o * (1.0f - f);
            std::uint8_t* pixel = image.Pixel(x, y);
            // Also keeps the divisions below from dividing by zero.
            if (alpha <= 0.0f) {
                pixel[0] = Byte(edge.r);
                pixel[1] = Byte(edge.g);
                pixel[2] = Byte(edge.b);
                pixel[3] = 0;
                continue;
            }
            const float under = o * (1.0f - f);
            pixel[0] = Byte((body.r * f + edge.r * under) / alpha);
            pixel[1] = Byte((body.g * f + edge.g * under) / alpha);
            pixel[2] = Byte((body.b * f + edge.b * under) / alpha);
            pixel[3] = Byte(alpha);
        }
    }
    return image;
}

}  // namespace art
