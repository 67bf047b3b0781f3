#pragma once
// The small steps the scroll views move by: an easing fraction of the way, a capped step, a rectangle's height
// read before its first layout.

#include <glm/glm.hpp>

#include <algorithm>

#include "engine/widgets/rect_transform.h"

namespace ui {

// A fraction `t` (held to 0..1) of the way from `from` to `to`.
inline glm::vec2 EaseTowards(glm::vec2 from, glm::vec2 to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
inline float EaseTowards(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

// At most `step` units along the straight line to `to`, never past it.
inline glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float step) {
    const glm::vec2 way = to - from;
    const float length = glm::length(way);
    if (length <= step || length == 0.0f) return to;
    return from + way / length * step;
}

// The laid-out size, or the size delta before the widget pass has placed the rectangle once.
inline glm::vec2 SizeOf(const engine::RectTransform& rect) {
    const glm::vec2 size = rect.Size();
    return glm::vec2(size.x > 0.0f ? size.x : rect.sizeDelta.x, size.y > 0.0f ? size.y : rect.sizeDelta.y);
}

}  // namespace ui
