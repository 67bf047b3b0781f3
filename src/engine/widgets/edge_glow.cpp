/*
 * Paints a set of nested frames, each one step further in and fainter than the one before, as four
 * untextured rectangles per frame.
 */
#include "engine/widgets/edge_glow.h"

#include <algorithm>

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_painter.h"

namespace engine {

void EdgeGlow::Fill(UiPainter& painter, const RectTransform& rect) {
    const UiRect& area = rect.Rect();
    // At least one band, since the count divides below.
    const int count = std::max(bands, 1);
    // No deeper than half the shorter side, so opposite bands never cross.
    const float reach = std::min(depth, 0.5f * std::min(area.size.x, area.size.y));
    if (reach <= 0.0f) return;
    const float step = reach / static_cast<float>(count);
    const glm::vec4 base = DrawColor();
    const glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    for (int i = 0; i < count; ++i) {
        // The fade is taken at the middle of the band and squared for the alpha. With 24 bands the
        // first gets 1 - 0.5/24 = 0.979, squared 0.959, and the last 0.021, squared about 0.0004.
        const float fade = 1.0f - (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const std::uint32_t colour = PackColor({base.r, base.g, base.b, base.a * fade * fade});
        const float in = step * static_cast<float>(i);
        const glm::vec2 low = area.min + glm::vec2(in);
        const glm::vec2 high = area.Max() - glm::vec2(in);
        // The bottom and top bands span the width; the sides fit between them.
        painter.Rect({}, low, {high.x, low.y + step}, uv, colour);
        painter.Rect({}, {low.x, high.y - step}, high, uv, colour);
        painter.Rect({}, {low.x, low.y + step}, {low.x + step, high.y - step}, uv, colour);
        painter.Rect({}, {high.x - step, low.y + step}, {high.x, high.y - step}, uv, colour);
    }
}

bool EdgeGlow::HitTest(const RectTransform& rect, glm::vec2 local) const {
    (void)rect;
    (void)local;
    // Refuses every point, so the glow stays out of touches even if raycastTarget is switched on.
    return false;
}

}  // namespace engine
