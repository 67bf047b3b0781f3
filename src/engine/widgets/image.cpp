/*
 * Draws a sprite or a plain colour by handing rectangles, or a fan for the ring, to the painter.
 * Fill() packs the colour, takes the area from DrawRect() and picks one of the drawing methods by
 * type. HitTest() uses the same area, so touches are tested against what is drawn. The layout
 * methods report the sprite's own size and tell when it may have changed.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_painter.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

glm::vec2 UvAt(const Sprite& sprite, const UiRect& area, glm::vec2 local) {
    // Local y runs up while uv.w belongs to the lower edge, so t.y = 0 reads uv.w and t.y = 1
    // reads uv.y. The tiny minimum keeps an area without width or height from dividing by zero.
    const glm::vec2 t = (local - area.min) / glm::max(area.size, glm::vec2(1e-6f));
    return {sprite.uv.x + (sprite.uv.z - sprite.uv.x) * t.x, sprite.uv.w + (sprite.uv.y - sprite.uv.w) * t.y};
}
}  // namespace

glm::vec2 Image::NativeSize() const {
    return sprite ? sprite.size / std::max(sprite.pixelsPerUnit, 1e-6f) : glm::vec2(0.0f);
}

LayoutSizes Image::Measure(int axis, float width) {
    (void)width;
    return {0.0f, NativeSize()[axis], 0.0f};
}

// Roles are compared as well as the size: switching to Sliced stops the image being a layout
// source though its sprite's size stays the same.
bool Image::LayoutInputsChanged() { return seenSizing_.Changed({Roles(), NativeSize()}); }

UiRect Image::DrawRect(const RectTransform& rect) const {
    UiRect area = rect.Rect();
    if (preserveAspect && sprite && sprite.size.x > 0.0f && sprite.size.y > 0.0f && type == Type::Simple) {
        const float aspect = sprite.size.x / sprite.size.y;
        glm::vec2 size = area.size;
        // A 200 x 100 sprite has aspect 2. In a 300 x 100 area, 3 > 2, so the width shrinks to 200
        // and the spare 100 is split, 50 on each side.
        if (size.x / std::max(size.y, 1e-6f) > aspect) {
            size.x = size.y * aspect;
        } else {
            size.y = size.x / aspect;
        }
        area.min += (area.size - size) * 0.5f;
        area.size = size;
    }
    return area;
}

void Image::Fill(UiPainter& painter, const RectTransform& rect) {
    const std::uint32_t color = PackColor(DrawColor());
    const UiRect area = DrawRect(rect);
    if (type == Type::Sliced && sprite) {
        FillSliced(painter, area, color);
    } else if (type == Type::Filled) {
        if (fillMethod == FillMethod::Radial) {
            FillRadial(painter, area, color);
        } else {
            FillBar(painter, area, color);
        }
    } else {
        // A sliced image without a sprite also ends up here, as a plain rectangle.
        painter.Rect(sprite.texture, area.min, area.Max(), sprite.uv, color);
    }
}

void Image::FillSliced(UiPainter& painter, const UiRect& area, std::uint32_t color) {
    // Borders in canvas units, shrunk together when the rectangle is smaller than both of a pair.
    const float unit = 1.0f / std::max(sprite.pixelsPerUnit, 1e-6f);
    glm::vec4 border = sprite.border * unit;  // left, bottom, right, top
    const float across = border.x + border.z;
    const float up = border.y + border.w;
    // Borders of 30 and 30 in a width of 40 are both scaled by 40/60 to 20. The middle column then
    // has no width and is skipped below.
    if (across > area.size.x && across > 0.0f) {
        border.x *= area.size.x / across;
        border.z *= area.size.x / across;
    }
    if (up > area.size.y && up > 0.0f) {
        border.y *= area.size.y / up;
        border.w *= area.size.y / up;
    }
    const float xs[4] = {area.min.x, area.min.x + border.x, area.Max().x - border.z, area.Max().x};
    const float ys[4] = {area.min.y, area.min.y + border.y, area.Max().y - border.w, area.Max().y};
    // The size of the whole texture in pixels, found from the part the sprite covers: 64 pixels
    // over a quarter of the texture gives 256, so a 16-pixel border is 0.0625 in texture
    // coordinates. The unscaled border is used, so a shrunk corner still shows its whole picture.
    const glm::vec2 texels =
        sprite.size / glm::max(glm::vec2(sprite.uv.z - sprite.uv.x, sprite.uv.w - sprite.uv.y), glm::vec2(1e-6f));
    const glm::vec4 uvBorder = sprite.border / glm::vec4(texels.x, texels.y, texels.x, texels.y);
    const float us[4] = {sprite.uv.x, sprite.uv.x + uvBorder.x, sprite.uv.z - uvBorder.z, sprite.uv.z};
    // Listed from the foot up to match ys, which is why the rectangle below takes its upper v from
    // row + 1.
    const float vs[4] = {sprite.uv.w, sprite.uv.w - uvBorder.y, sprite.uv.y + uvBorder.w, sprite.uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            painter.Rect(sprite.texture, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                         {us[column], vs[row + 1], us[column + 1], vs[row]}, color);
        }
    }
}

void Image::FillBar(UiPainter& painter, const UiRect& area, std::uint32_t color) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 lo = area.min, hi = area.Max();
    if (fillReversed) {
        lo[axis] = hi[axis] - area.size[axis] * amount;
    } else {
        hi[axis] = lo[axis] + area.size[axis] * amount;
    }
    // Coordinates are read at the cut corners, so a bar at 0.25 shows the first quarter of the
    // sprite rather than the whole of it squeezed.
    const glm::vec2 uvLo = UvAt(sprite, area, lo);
    const glm::vec2 uvHi = UvAt(sprite, area, hi);
    painter.Rect(sprite.texture, lo, hi, {uvLo.x, uvHi.y, uvHi.x, uvLo.y}, color);
}

void Image::FillRadial(UiPainter& painter, const UiRect& area, std::uint32_t color) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // A fan from the centre to the rectangle's edge, clockwise from the top, with a point at each corner it
    // passes, so the sprite (a ring) is cut along a straight radius.
    constexpr int kMaxPoints = 48;
    glm::vec2 points[kMaxPoints + 2];
    glm::vec2 uvs[kMaxPoints + 2];
    const glm::vec2 center = area.Center();
    const glm::vec2 half = area.size * 0.5f;
    const auto edge = [&](float angle) {  // angle clockwise from the top
        const glm::vec2 direction{std::sin(angle), std::cos(angle)};
        // A ray parallel to a pair of sides never meets them; the huge distance lets the other
        // pair decide.
        const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
        const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
        return center + direction * std::min(tx, ty);
    };
    const float sweep = amount * 2.0f * kPi;
    const float sign = fillReversed ? -1.0f : 1.0f;
    int count = 0;
    points[count] = center;
    uvs[count++] = UvAt(sprite, area, center);
    // x comes first because the angle is measured from the top, not from the right. A square gives
    // 45 degrees, so its corners lie at 45, 135, 225 and 315.
    const float corner = std::atan2(half.x, half.y);  // the first corner's angle from the top
    const float corners[4] = {corner, kPi - corner, kPi + corner, 2.0f * kPi - corner};
    // A full turn takes 24 steps and a quarter takes 6, of 15 degrees each. The most points needed
    // are the centre, 25 steps and 4 corners: 30, within kMaxPoints.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / (2.0f * kPi) * 24.0f)));
    int nextCorner = 0;
    for (int i = 0; i <= steps && count < kMaxPoints; ++i) {
        const float angle = sweep * static_cast<float>(i) / static_cast<float>(steps);
        while (nextCorner < 4 && corners[nextCorner] < angle && count < kMaxPoints) {
            // The four corner angles mirror each other about the top, so flipping the sign serves
            // the reversed direction with the same list.
            const glm::vec2 p = edge(sign * corners[nextCorner++]);
            points[count] = p;
            uvs[count++] = UvAt(sprite, area, p);
        }
        const glm::vec2 p = edge(sign * angle);
        points[count] = p;
        uvs[count++] = UvAt(sprite, area, p);
    }
    painter.Fan(sprite.texture, points, uvs, count, color);
}

bool Image::HitTest(const RectTransform& rect, glm::vec2 local) const {
    if (alphaHitThreshold <= 0.0f || !alphaAt || !sprite) return true;
    const UiRect area = DrawRect(rect);
    // With the aspect kept, the empty strips beside the sprite let the touch through.
    if (!area.Contains(local)) return false;
    return alphaAt(UvAt(sprite, area, local)) >= alphaHitThreshold;
}

}  // namespace engine
