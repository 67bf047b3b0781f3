/*
 * Paints anti-aliased shapes and soft shadows into a float buffer and converts it to an 8-bit
 * image. Shapes are described by a signed distance, which CoverageAt turns into a 0-1 share of
 * each pixel; Over then blends the paint in by that share. Shadows take a detour: Coverage makes a
 * mask, Blur softens it, and the result is blended like any other coverage. Painting is immediate
 * and later calls land on top, so the order of calls decides the picture. Export only reads the
 * buffer.
 */
#include "art/skins/skin_canvas.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// A ramp one pixel wide centred on the outline: 1 from half a pixel inside, 0.5 on the outline, 0
// from half a pixel outside.
float CoverageAt(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

// A negative `by` shrinks the box. Size 92 with radius 46 grown by -4 gives size 84 with radius
// 42, so the curves stay concentric; radii stop at 0.
RoundedBox RoundedBox::Grown(float by) const {
    return {origin - glm::vec2(by), size + glm::vec2(2.0f * by), std::max(topRadius + by, 0.0f),
            std::max(bottomRadius + by, 0.0f)};
}

float RoundedBox::Distance(glm::vec2 point) const {
    const glm::vec2 half = size * 0.5f;
    const glm::vec2 centre = origin + half;
    // The point's half of the box picks the radius, and capping it at half the shorter side turns
    // an oversized radius into a pill end.
    const float radius = std::min(point.y < centre.y ? topRadius : bottomRadius, std::min(half.x, half.y));
    // q is measured from the centre of the corner's circle. With both parts positive the point is
    // in the corner zone and the length gives a round edge; otherwise the larger part gives the
    // distance to a straight side.
    const glm::vec2 q = glm::abs(point - centre) - (half - glm::vec2(radius));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

VerticalPaint VerticalPaint::Between(float top, float bottom, std::initializer_list<Colour> colours) {
    VerticalPaint paint{top, bottom, {}};
    const float count = static_cast<float>(colours.size());
    float index = 0.0f;
    for (const Colour& colour : colours) {
        // Spaces the colours evenly: three land at 0, 0.5 and 1. A single colour goes to 0,
        // avoiding a division by zero.
        paint.stops.emplace_back(count > 1.0f ? index / (count - 1.0f) : 0.0f, colour);
        index += 1.0f;
    }
    return paint;
}

// Expects stops in ascending order. Rows outside top to bottom take the end colours, and a band
// without height takes the first stop.
Colour VerticalPaint::At(float y) const {
    if (stops.empty()) return {};
    const float t = bottom > top ? std::clamp((y - top) / (bottom - top), 0.0f, 1.0f) : 0.0f;
    if (t <= stops.front().first) return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            return Mix(stops[i - 1].second, stops[i].second, span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f);
        }
    }
    return stops.back().second;
}

SkinCanvas::SkinCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, glm::vec4(0.0f)) {}

void SkinCanvas::Over(std::size_t i, const Colour& colour, float coverage) {
    const float alpha = colour.a * coverage;
    if (alpha <= 0.0f) return;
    glm::vec4& pixel = pixels_[i];
    // Source-over in premultiplied form: the new colour is weighted by its alpha and what was
    // there keeps the remainder. Half coverage of an opaque colour over an opaque pixel gives an
    // even mix, still opaque.
    pixel = glm::vec4(colour.r * alpha, colour.g * alpha, colour.b * alpha, alpha) + pixel * (1.0f - alpha);
}

std::vector<float> SkinCanvas::Coverage(const RoundedBox& shape) const {
    std::vector<float> mask(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            mask[static_cast<std::size_t>(y) * width_ + x] =
                CoverageAt(shape.Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
    }
    return mask;
}

void SkinCanvas::Fill(const RoundedBox& shape, const VerticalPaint& paint, float opacity) {
    for (int y = 0; y < height_; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const Colour colour = paint.At(centreY);
        for (int x = 0; x < width_; ++x) {
            const float coverage = CoverageAt(shape.Distance({static_cast<float>(x) + 0.5f, centreY}));
            if (coverage > 0.0f) Over(static_cast<std::size_t>(y) * width_ + x, colour, coverage * opacity);
        }
    }
}

void SkinCanvas::Cut(const RoundedBox& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float coverage =
                CoverageAt(shape.Distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
            // Scaling all four channels together keeps the pixel premultiplied, so the softened
            // rim of the hole keeps its colour.
            pixels_[static_cast<std::size_t>(y) * width_ + x] *= 1.0f - coverage;
        }
    }
}

void SkinCanvas::FillBand(const RoundedBox& shape, const RoundedBox& cut, const VerticalPaint& paint) {
    for (int y = 0; y < height_; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const Colour colour = paint.At(centreY);
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 point(static_cast<float>(x) + 0.5f, centreY);
            // Multiplying by the uncovered share of `cut` keeps both edges of the band smooth.
            const float coverage = CoverageAt(shape.Distance(point)) * (1.0f - CoverageAt(cut.Distance(point)));
            if (coverage > 0.0f) Over(static_cast<std::size_t>(y) * width_ + x, colour, coverage);
        }
    }
}

// A Gaussian done as a row pass and then a column pass, which costs far less than a square kernel.
// Sigma 2 reaches 6 pixels each way, 13 weights in all. The mask must have one value per canvas
// pixel.
void SkinCanvas::Blur(std::vector<float>& mask, float sigma) const {
    if (sigma <= 0.0f) return;
    const int reach = static_cast<int>(std::ceil(sigma * 3.0f));
    std::vector<float> kernel(static_cast<std::size_t>(2 * reach + 1));
    float total = 0.0f;
    for (int i = -reach; i <= reach; ++i) {
        kernel[static_cast<std::size_t>(i + reach)] = std::exp(-0.5f * static_cast<float>(i * i) / (sigma * sigma));
        total += kernel[static_cast<std::size_t>(i + reach)];
    }
    // Weights that sum to 1 leave flat areas of the mask unchanged.
    for (float& k : kernel) k /= total;
    std::vector<float> pass(mask.size());
    auto run = [&](const std::vector<float>& from, std::vector<float>& to, int stepX, int stepY) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float sum = 0.0f;
                for (int i = -reach; i <= reach; ++i) {
                    // Samples past the border repeat the border pixel, so the mask does not fade
                    // there.
                    const int sx = std::clamp(x + i * stepX, 0, width_ - 1);
                    const int sy = std::clamp(y + i * stepY, 0, height_ - 1);
                    sum +=
                        from[static_cast<std::size_t>(sy) * width_ + sx] * kernel[static_cast<std::size_t>(i + reach)];
                }
                to[static_cast<std::size_t>(y) * width_ + x] = sum;
            }
        }
    };
    run(mask, pass, 1, 0);
    run(pass, mask, 0, 1);
}

// The blurred shape is painted whole, its inside included, so call this before filling the shape
// or the shadow will tint it.
void SkinCanvas::DropShadow(const RoundedBox& shape, glm::vec2 offset, float blur, Colour colour) {
    std::vector<float> mask = Coverage(shape.Moved(offset));
    Blur(mask, blur * 0.5f);
    for (std::size_t i = 0; i < mask.size(); ++i) Over(i, colour, mask[i]);
}

// Blurs what lies outside the shifted shape and keeps only the part that falls within the original
// one. Call it after Fill, which would otherwise paint over it. A shape that fills the canvas gets
// no shadow at zero offset, as there is no outside pixel to blur inwards.
void SkinCanvas::InsetShadow(const RoundedBox& shape, glm::vec2 offset, float blur, Colour colour) {
    std::vector<float> outside = Coverage(shape.Moved(offset));
    for (float& value : outside) value = 1.0f - value;
    Blur(outside, blur * 0.5f);
    const std::vector<float> inside = Coverage(shape);
    for (std::size_t i = 0; i < outside.size(); ++i) Over(i, colour, outside[i] * inside[i]);
}

void SkinCanvas::FillDiamond(glm::vec2 centre, float halfDiagonal, const VerticalPaint& paint) {
    for (int y = 0; y < height_; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const Colour colour = paint.At(centreY);
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 d = glm::abs(glm::vec2(static_cast<float>(x) + 0.5f, centreY) - centre);
            // The sum overshoots the distance to a slanted side by the square root of 2; scaling
            // it back keeps the edge ramp one pixel wide.
            const float distance = (d.x + d.y - halfDiagonal) * 0.70710678f;
            const float coverage = CoverageAt(distance);
            if (coverage > 0.0f) Over(static_cast<std::size_t>(y) * width_ + x, colour, coverage);
        }
    }
}

void SkinCanvas::Fade(float opacity) {
    // Colour must shrink along with alpha here, because Export divides by alpha to recover it.
    for (glm::vec4& pixel : pixels_) pixel *= opacity;
}

platform::Image SkinCanvas::Export() const {
    platform::Image image(width_, height_);
    std::vector<glm::vec3> colour(pixels_.size());
    std::vector<bool> known(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        // Nearly transparent pixels are left unknown rather than divided by a tiny alpha, which
        // would magnify rounding errors.
        if (pixels_[i].a > 1e-4f) {
            colour[i] = glm::vec3(pixels_[i]) / pixels_[i].a;
            known[i] = true;
        }
    }
    // Spread colours into the transparent surround, a ring a pass, so edges filter against their own colour.
    for (int pass = 0; pass < 6; ++pass) {
        // Neighbours are tested against `known`, while finds go into `next`. With one shared list,
        // colour would run along the scan direction within a single pass.
        std::vector<bool> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
                if (known[i]) continue;
                glm::vec3 sum(0.0f);
                int count = 0;
                for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    const std::size_t n = static_cast<std::size_t>(ny) * width_ + nx;
                    if (known[n]) {
                        sum += colour[n];
                        ++count;
                    }
                }
                if (count > 0) {
                    colour[i] = sum / static_cast<float>(count);
                    next[i] = true;
                }
            }
        }
        known = std::move(next);
    }
    // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            std::uint8_t* pixel = image.Pixel(x, y);
            pixel[0] = byte(colour[i].r);
            pixel[1] = byte(colour[i].g);
            pixel[2] = byte(colour[i].b);
            // Alpha comes from the canvas itself, so pixels that only received a spread colour
            // stay invisible.
            pixel[3] = byte(pixels_[i].a);
        }
    }
    return image;
}

}  // namespace art
