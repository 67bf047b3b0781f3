/*
 * Holds a value within its range and converts between it, the 0..1 position along the bar and the
 * visuals. A press or drag becomes a normalized position, then a value through SetValue, which
 * clamps, redraws and fires in that order. Drawing reads the stored value back, so with whole
 * numbers the handle stands at the rounded step and not under the finger.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine {

float Slider::Clamp(float value) const {
    // std::clamp needs its low bound first, while minValue may be the larger one for a reversed
    // slider.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    // Compared after rounding: with whole numbers, a drag from 3.1 to 3.4 stays at 3 and fires
    // nothing.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 2.5 gives
    // -7.5 / -10 = 0.75.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The public range fields may have changed since the value was stored; it is fitted to them
    // without an event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = vertical ? 1 : 0;
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.TryGet()) {
        fill->anchorMin[axis] = 0.0f;
        fill->anchorMax[axis] = t;
    }
    if (RectTransform* handle = handleRect.TryGet()) {
        handle->anchorMin[axis] = handle->anchorMax[axis] = t;
        handle->anchoredPosition[axis] = 0.0f;
    }
}

void Slider::OnPointer(PointerEventKind kind, const PointerEventData& data) {
    if (kind != kPointerDown && kind != kDrag && kind != kBeginDrag) return;
    auto* rect = Owner().GetComponent<RectTransform>();
    glm::vec2 local;
    if (rect == nullptr || !rect->CanvasToLocal(data.position, local)) return;
    const int axis = vertical ? 1 : 0;
    const float size = rect->Rect().size[axis];
    if (size <= 0.0f) return;
    // No grab offset is kept: a press anywhere brings the value to the finger.
    SetNormalizedValue((local[axis] - rect->Rect().min[axis]) / size);
}

}  // namespace engine
