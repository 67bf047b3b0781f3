/*
 * Moves a row sideways through fixed slots. `restPositions` holds the slots, the queue `children`
 * says which item belongs in which slot, and `childrenArray` is the copy of the queue that each
 * step moves. A change to `children` needs ArrangeChildren, which takes the places of that moment
 * as the rest places.
 */
#include "ui/scroll/marquee_scroll_view.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace ui {

void MarqueeScrollView::Awake() {
    children.clear();
    if (engine::RectTransform* row = content.TryGet()) {
        for (engine::Object& child : row->Owner().Children()) {
            if (auto* rect = child.GetComponent<engine::RectTransform>()) children.emplace_back(rect);
        }
    } else {
        engine::LogWarning("marquee '{}' has no content", Owner().Path());
    }
    ArrangeChildren();
}

void MarqueeScrollView::ArrangeChildren() {
    disFlag = 0.0f;
    childrenArray.assign(children.begin(), children.end());
    restPositions.clear();
    for (const auto& child : childrenArray) {
        // A gone item still gets an entry, so slots and items keep the same index.
        restPositions.push_back(child ? child->anchoredPosition : glm::vec2(0.0f));
    }
    // The first two items stand for the whole row, so even spacing is assumed: places 0, 200, 400
    // give 200.
    childWidth = restPositions.size() >= 2 ? std::abs(restPositions[0].x - restPositions[1].x) : 0.0f;
}

void MarqueeScrollView::FixedUpdate() {
    if (childrenArray.size() < 2) return;
    const float step = engine::Time().fixedDeltaTime * marqueeSpeed;
    for (const auto& child : childrenArray) {
        if (engine::RectTransform* rect = child.TryGet()) rect->anchoredPosition.x += step;
    }
    // The absolute value lets both directions count up. At -120 a second a step of 0.02 s adds
    // 2.4, so a width of 200 is reached at step 84.
    disFlag += std::abs(step);
    if (std::abs(disFlag) >= std::abs(childWidth)) {
        Resync();
        children.push_back(children.front());
        children.pop_front();
    }
}

void MarqueeScrollView::Resync() {
    disFlag = 0.0f;
    childrenArray.assign(children.begin(), children.end());
    for (std::size_t i = 0; i < childrenArray.size() && i < restPositions.size(); ++i) {
        if (engine::RectTransform* rect = childrenArray[i].TryGet()) rect->anchoredPosition = restPositions[i];
    }
}

}  // namespace ui
