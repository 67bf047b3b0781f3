/*
 * Builds a rounded rectangle's outline as points around its centre, maps each to the sprite's
 * texture by its place in the rectangle, and hands them to the painter in one call.
 */
#include "engine/widgets/rounded_image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/widgets/ui_painter.h"

namespace engine {

void RoundedImage::Fill(UiPainter& painter, const RectTransform& rect) {
    const UiRect& area = rect.Rect();
    if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
    // Past half the shorter side the arcs would cross: a 100 by 40 area takes at most 20.
    const float r = std::clamp(radius, 0.0f, std::min(area.size.x, area.size.y) * 0.5f);
    // The centre, then each corner's arc counter-clockwise from the lower right, then the first point again.
    constexpr int kCount = 1 + 4 * kArcPoints + 1;
    std::array<glm::vec2, kCount> points{};
    std::array<glm::vec2, kCount> uvs{};
    points[0] = area.Center();
    const glm::vec2 centres[4] = {{area.Max().x - r, area.min.y + r},
                                  {area.Max().x - r, area.Max().y - r},
                                  {area.min.x + r, area.Max().y - r},
                                  {area.min.x + r, area.min.y + r}};
    constexpr float kQuarter = 1.57079632679f;
    int at = 1;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < kArcPoints; ++i) {
            // Dividing by kArcPoints - 1 puts points on both ends of the quarter turn: corner 0
            // runs from -90 to 0 degrees, corner 1 from 0 to 90.
            const float angle = kQuarter * (float(corner) - 1.0f + float(i) / float(kArcPoints - 1));
            points[std::size_t(at++)] = centres[corner] + r * glm::vec2(std::cos(angle), std::sin(angle));
        }
    }
    points[kCount - 1] = points[1];
    const glm::vec4 uv = sprite.uv;  // u0, v0 at the top left, u1, v1
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 t = (points[i] - area.min) / area.size;
        // v runs down while y runs up, so the bottom edge takes uv.w.
        uvs[i] = {uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
    }
    painter.Fan(sprite.texture, points.data(), uvs.data(), kCount, PackColor(DrawColor()));
}

}  // namespace engine
