#pragma once
// A small premultiplied-alpha canvas that the skin recipes paint on: rounded shapes with exact anti-aliased
// edges, vertical gradients, blurred drop and inset shadows. Blending in premultiplied terms is what keeps
// the edges of a brass rim over a dark shadow free of fringes; Export turns it into straight alpha.

#include <glm/glm.hpp>

#include <initializer_list>
#include <vector>

#include "art/icons/colour.h"
#include "platform/image/image.h"

namespace art {

// A rounded rectangle: position of its top-left corner and size in canvas pixels (y down), one radius for the
// top corners and one for the bottom (a tab, a shield badge).
struct RoundedBox {
    glm::vec2 origin{0.0f};
    glm::vec2 size{0.0f};
    float topRadius = 0.0f;
    float bottomRadius = 0.0f;

    static RoundedBox Of(glm::vec2 origin, glm::vec2 size, float radius) { return {origin, size, radius, radius}; }
    // Grown by `by` on every side, the radii with it (a CSS spread).
    RoundedBox Grown(float by) const;
    RoundedBox Moved(glm::vec2 by) const { return {origin + by, size, topRadius, bottomRadius}; }
    // Signed distance from a point to the outline: negative inside.
    float Distance(glm::vec2 point) const;
};

// A paint that varies from top to bottom between two rows; stops are (position 0..1, colour).
struct VerticalPaint {
    float top = 0.0f;
    float bottom = 1.0f;
    std::vector<std::pair<float, Colour>> stops;

    static VerticalPaint Solid(Colour colour) { return {0.0f, 1.0f, {{0.0f, colour}}}; }
    static VerticalPaint Between(float top, float bottom, std::initializer_list<Colour> colours);
    Colour At(float y) const;
};

class SkinCanvas {
public:
    SkinCanvas(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints `paint` over the shape.
    void Fill(const RoundedBox& shape, const VerticalPaint& paint, float opacity = 1.0f);
    // Paints over the part of `shape` that `cut` does not cover (an inset band: a top light, a lip).
    void FillBand(const RoundedBox& shape, const RoundedBox& cut, const VerticalPaint& paint);
    // A CSS-like drop shadow of the shape: offset, blur radius (sigma is half of it), colour with alpha.
    void DropShadow(const RoundedBox& shape, glm::vec2 offset, float blur, Colour colour);
    // A shadow cast inside the shape by its own edge, shifted by `offset` (a well's sunken top).
    void InsetShadow(const RoundedBox& shape, glm::vec2 offset, float blur, Colour colour);
    // A diamond (a square turned 45 degrees) about a centre: the brass studs.
    void FillDiamond(glm::vec2 centre, float halfDiagonal, const VerticalPaint& paint);
    // Clears the shape, leaving what lies round it (a frame's open middle).
    void Cut(const RoundedBox& shape);
    // Multiplies every pixel's alpha (a plate drawn at 88%).
    void Fade(float opacity);

    // Straight alpha, every transparent pixel carrying its nearest painted colour (so that filtering never
    // pulls black in at an edge).
    platform::Image Export() const;

private:
    // Composites colour (straight) x coverage over the pixel at index i.
    void Over(std::size_t i, const Colour& colour, float coverage);
    void Blur(std::vector<float>& mask, float sigma) const;
    std::vector<float> Coverage(const RoundedBox& shape) const;

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;  // premultiplied
};

}  // namespace art
