/*
 * Turns a value and a size, both held to 0..1, into the handle's anchors, and turns pointer
 * positions back into a value. Finger and code meet in SetValue, which places the handle first and
 * then tells the listeners; the silent setter only places it.
 */
#include "engine/widgets/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine {

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    UpdateVisuals();
}

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing past an end already reached fires nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : 1.0f;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.TryGet();
    if (handle == nullptr) return;
    const int axis = vertical ? 1 : 0;
    // The handle travels only over what it leaves uncovered: value 0.5 with size 0.2 gives anchors
    // 0.4 to 0.6.
    const float start = value_ * (1.0f - size_);
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + size_;
    handle->sizeDelta[axis] = 0.0f;
    handle->anchoredPosition[axis] = 0.0f;
}

void Scrollbar::OnPointer(PointerEventKind kind, const PointerEventData& data) {
    if (kind != kPointerDown && kind != kDrag && kind != kBeginDrag) return;
    auto* rect = Owner().GetComponent<RectTransform>();
    glm::vec2 local;
    if (rect == nullptr || !rect->CanvasToLocal(data.position, local)) return;
    const int axis = vertical ? 1 : 0;
    const float length = rect->Rect().size[axis];
    // A full-size handle has no travel, and 1 - size_ would divide by zero below.
    if (length <= 0.0f || size_ >= 1.0f) return;
    const float at = (local[axis] - rect->Rect().min[axis]) / length;  // 0..1 along the bar
    const float start = value_ * (1.0f - size_);
    // A press on the handle keeps the finger's offset so it does not jump; a press beside it
    // centres it there. Pressed at 0.45 with start 0.4, the grab is 0.05, and a drag to 0.85 gives
    // 0.8 / 0.8 = 1.
    if (kind == kPointerDown) grab_ = (at >= start && at <= start + size_) ? at - start : size_ * 0.5f;
    SetValue((at - grab_) / (1.0f - size_));
}

}  // namespace engine
