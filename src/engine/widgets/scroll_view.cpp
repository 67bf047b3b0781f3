/*
 * Moves a content rectangle behind a viewport by writing its anchored position, from drags, the
 * wheel, scrollbars or code. Pointer events move it at once; the late update adds the spring back
 * and the glide, measures a drag's speed, and brings scrollbars and listeners up to date. Both
 * take their limits from ComputeBounds and Offset and write through SetContentPosition, which
 * holds a locked axis still. Sizes are the last computed ones, so a new content size counts once
 * its rectangle has been computed again.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
// Turns a pull past an end into the distance shown: about 0.55 of a small pull, then less and
// less, staying short of viewSize. With a view of 1000, a pull of 100 gives (1 - 1 / 1.055) *
// 1000, about 52. The sign is kept.
float RubberDelta(float overStretch, float viewSize) {
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring towards a target, as the eases of the game do it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x and stays within 0..1 for x from 0 up, so a long frame still lands near
    // the target.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    return target + (change + temp) * exp;
}
}  // namespace

ScrollView::ScrollView() : CloneableComponent(kLateUpdatePhase) {}

// Moves anchors and pivot to the same end, so position zero rests the content there and it grows
// away from that end. Without content only the flag is kept; content given later needs another
// call to get these anchors.
void ScrollView::SetBottomAnchored(bool bottom) {
    bottomAnchored_ = bottom;
    RectTransform* rect = content.TryGet();
    if (rect == nullptr) return;
    const float y = bottom ? 0.0f : 1.0f;
    rect->anchorMin = {0.0f, y};
    rect->anchorMax = {1.0f, y};
    rect->pivot = {0.5f, y};
    rect->anchoredPosition = {0.0f, 0.0f};
}

bool ScrollView::ComputeBounds(Bounds& bounds) const {
    const RectTransform* view = viewport.TryGet();
    const RectTransform* inner = content.TryGet();
    if (view == nullptr || inner == nullptr) return false;
    // The content's rectangle in the viewport's space, from its fields (it is neither turned nor scaled).
    const UiRect viewRect = view->Rect();
    const glm::vec2 lower = viewRect.min + inner->anchorMin * viewRect.size;
    const glm::vec2 upper = viewRect.min + inner->anchorMax * viewRect.size;
    const glm::vec2 size = inner->Size();
    // The position comes from the field, so a move made a moment ago already counts.
    const glm::vec2 pivotPoint = lower + (upper - lower) * inner->pivot + inner->anchoredPosition;
    bounds.viewMin = viewRect.min;
    bounds.viewMax = viewRect.Max();
    bounds.contentMin = pivotPoint - inner->pivot * size;
    bounds.contentMax = bounds.contentMin + size;
    return true;
}

glm::vec2 ScrollView::Offset(const Bounds& bounds, glm::vec2 delta) const {
    // How far the content must move to cover the viewport again after moving by `delta`.
    glm::vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float lo = bounds.contentMin[axis] + delta[axis];
        const float hi = bounds.contentMax[axis] + delta[axis];
        const float viewSize = bounds.viewMax[axis] - bounds.viewMin[axis];
        if (hi - lo < viewSize) {
            // Shorter than the view: it rests against its anchored end.
            const bool atFoot = axis == 0 || bottomAnchored_;
            // Content 300 high in a view of 0..500 gets its top at 500, or its foot at 0 when
            // bottom anchored; on the x axis it goes to the left edge.
            offset[axis] = atFoot ? bounds.viewMin[axis] - lo : bounds.viewMax[axis] - hi;
        } else if (lo > bounds.viewMin[axis]) {
            // Content at least as long as the view can leave a gap at one end only: at 20..1020 in
            // a view of 0..500, the offset is -20.
            offset[axis] = bounds.viewMin[axis] - lo;
        } else if (hi < bounds.viewMax[axis]) {
            offset[axis] = bounds.viewMax[axis] - hi;
        }
    }
    return offset;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* inner = content.TryGet();
    if (inner == nullptr) return;
    if (!horizontal) position.x = inner->anchoredPosition.x;
    if (!vertical) position.y = inner->anchoredPosition.y;
    inner->anchoredPosition = position;
}

bool ScrollView::ViewportPoint(glm::vec2 canvasPoint, glm::vec2& local) const {
    const RectTransform* view = viewport.TryGet();
    return view != nullptr && view->CanvasToLocal(canvasPoint, local);
}

void ScrollView::OnPointerEvent(PointerEventKind kind, const PointerEventData& data) {
    RectTransform* inner = content.TryGet();
    if (inner == nullptr) return;
    switch (kind) {
        case kPointerDown:
            velocity_ = glm::vec2(0.0f);  // a finger on a moving list stops it
            break;
        case kBeginDrag:
            // Kept in the viewport's space, because the content's own space moves with the drag.
            if (!ViewportPoint(data.position, dragStartPointer_)) return;
            dragStartContent_ = inner->anchoredPosition;
            dragging_ = true;
            velocity_ = glm::vec2(0.0f);
            break;
        case kDrag: {
            glm::vec2 pointer;
            if (!dragging_ || !ViewportPoint(data.position, pointer)) return;
            Bounds bounds;
            if (!ComputeBounds(bounds)) return;
            // Counted from the start of the drag, not from the last event, so the rubber band's
            // shortening doesn't build on itself.
            glm::vec2 position = dragStartContent_ + (pointer - dragStartPointer_);
            // The bounds belong to the present position, so Offset gets the move from there, not
            // the whole drag.
            const glm::vec2 offset = Offset(bounds, position - inner->anchoredPosition);
            position += offset;
            for (int axis = 0; axis < 2; ++axis) {
                if (offset[axis] == 0.0f) continue;
                const float viewSize = bounds.viewMax[axis] - bounds.viewMin[axis];
                // Adding the offset put the content exactly at its end; an elastic list gives part
                // of the pull back. Pulled 100 past an end of a 1000 view, it stays about 52 past.
                position[axis] -= elastic ? RubberDelta(offset[axis], viewSize) : 0.0f;
            }
            SetContentPosition(position);
            break;
        }
        case kEndDrag:
            // The velocity is left as LateUpdate measured it, for the glide after release.
            dragging_ = false;
            break;
        case kScroll: {
            Bounds bounds;
            if (!ComputeBounds(bounds)) return;
            glm::vec2 delta{0.0f};
            if (vertical) {
                // Wheel up moves the content down, showing what lies above. The wheel goes
                // sideways only when vertical scrolling is off.
                delta.y = -data.scrollNotches * scrollSensitivity;
            } else {
                delta.x = data.scrollNotches * scrollSensitivity;
            }
            velocity_ = glm::vec2(0.0f);
            glm::vec2 position = inner->anchoredPosition + delta;
            position += Offset(bounds, delta);  // the wheel never pulls past an end
            SetContentPosition(position);
            break;
        }
        default:
            break;
    }
}

void ScrollView::LateUpdate() {
    RectTransform* inner = content.TryGet();
    Bounds bounds;
    if (inner == nullptr || !ComputeBounds(bounds)) return;
    // Done once, in the first update that finds both content and viewport, so the scrollbars must
    // be set by then for their changes to be heard.
    if (!barsBound_) {
        barsBound_ = true;
        if (Scrollbar* bar = verticalScrollbar.TryGet()) {
            bar->onValueChanged.Add(*this, [this](float value) { FromScrollbar(1, value); });
        }
        if (Scrollbar* bar = horizontalScrollbar.TryGet()) {
            bar->onValueChanged.Add(*this, [this](float value) { FromScrollbar(0, value); });
        }
    }
    const float dt = Time().unscaledDeltaTime;
    glm::vec2 position = inner->anchoredPosition;
    const glm::vec2 offset = Offset(bounds, glm::vec2(0.0f));
    if (!dragging_ && dt > 0.0f) {
        for (int axis = 0; axis < 2; ++axis) {
            if (elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The spring starts with the speed the drag or glide left, and its target is the
                // nearest resting place.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves half, and a second such step a quarter.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        // The bounds are still those from before this frame's move, so the whole move is passed
        // in.
        if (!elastic) position += Offset(bounds, position - inner->anchoredPosition);
        if (position != inner->anchoredPosition) SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        const glm::vec2 moved = (inner->anchoredPosition - previousPosition_) / dt;
        // Blends in the newest speed by time, 20% for a 0.02 s frame and all of it from 0.1 s up.
        // A finger that stops before lifting lets the speed fade, so the list isn't flung.
        velocity_ = glm::mix(velocity_, moved, std::min(1.0f, dt * 10.0f));
    }
    previousPosition_ = inner->anchoredPosition;
    // Taken again because the content may have moved since the first call.
    ComputeBounds(bounds);
    UpdateScrollbars(bounds);
    const glm::vec2 now = NormalizedPosition();
    if (now != lastReported_) {
        const bool first = lastReported_.x < 0.0f;
        lastReported_ = now;
        if (!first) onValueChanged.Invoke(now);
    }
}

glm::vec2 ScrollView::NormalizedPosition() const {
    Bounds bounds;
    if (!ComputeBounds(bounds)) return glm::vec2(0.0f);
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden =
            (bounds.contentMax[axis] - bounds.contentMin[axis]) - (bounds.viewMax[axis] - bounds.viewMin[axis]);
        if (hidden <= 0.0f) {
            // With nothing to scroll, the value names the end where the content rests.
            result[axis] = (axis == 1 && !bottomAnchored_) ? 1.0f : 0.0f;
            continue;
        }
        // 0 shows the lower or left end, 1 the upper or right: content at -300..700 in a view of
        // 0..500 hides 500 and gives 0.6. While stretched past an end it leaves 0..1.
        result[axis] = (bounds.viewMin[axis] - bounds.contentMin[axis]) / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(glm::vec2 wanted) {
    RectTransform* inner = content.TryGet();
    Bounds bounds;
    if (inner == nullptr || !ComputeBounds(bounds)) return;
    glm::vec2 position = inner->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden =
            (bounds.contentMax[axis] - bounds.contentMin[axis]) - (bounds.viewMax[axis] - bounds.viewMin[axis]);
        if (hidden <= 0.0f) continue;
        const float targetMin = bounds.viewMin[axis] - std::clamp(wanted[axis], 0.0f, 1.0f) * hidden;
        // Adding the difference between wanted and present edge works for any anchors and pivot.
        // In the example of NormalizedPosition, 0.6 asks for an edge at -300.
        position[axis] += targetMin - bounds.contentMin[axis];
    }
    velocity_ = glm::vec2(0.0f);
    SetContentPosition(position);
}

void ScrollView::UpdateScrollbars(const Bounds& bounds) {
    const glm::vec2 normalized = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).TryGet();
        if (bar == nullptr) continue;
        const float contentSize = bounds.contentMax[axis] - bounds.contentMin[axis];
        const float viewSize = bounds.viewMax[axis] - bounds.viewMin[axis];
        bar->SetSize(contentSize > 0.0f ? std::min(1.0f, viewSize / contentSize) : 1.0f);
        // A notifying call would come back through FromScrollbar and SetNormalizedPosition, which
        // zeroes the velocity and would end a glide.
        bar->SetValueWithoutNotify(normalized[axis]);
    }
}

void ScrollView::FromScrollbar(int axis, float value) {
    // The other axis is passed its present value, so dragging one bar leaves it in place unless it
    // is stretched past an end, where the clamp pulls it back.
    glm::vec2 position = NormalizedPosition();
    position[axis] = value;
    SetNormalizedPosition(position);
}

}  // namespace engine
