#pragma once
// A value between a minimum and a maximum, dragged along the slider's rectangle. Setting it from code fires
// onValueChanged at once, and only when the (clamped, maybe rounded) value really changes.

#include "engine/scene/copy_map.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Slider final : public CloneableComponent<Slider, Selectable> {
public:
    // A copied slider points at its own copied parts.
    void AfterCopy(const CopyMap& map) override {
        Selectable::AfterCopy(map);
        fillRect = map.Remap(fillRect);
        handleRect = map.Remap(handleRect);
    }
    std::uint16_t PointerEvents() const override { return Selectable::PointerEvents() | kBeginDrag | kDrag | kEndDrag; }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool vertical = false;  // from the foot up; otherwise from the left
    // The fill stretches from the start to the value; the handle stands at the value. Both are optional.
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    Event<float> onValueChanged;

    void OnEnable() override;

protected:
    void OnPointer(PointerEventKind kind, const PointerEventData& data) override;

private:
    float Clamp(float value) const;
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
