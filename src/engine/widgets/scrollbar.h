#pragma once
// A bar whose handle shows where a scroll view stands (value 0..1) and how much of it shows (size 0..1).
// Dragging the handle moves the view; the view moves the handle.

#include "engine/scene/copy_map.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Scrollbar final : public CloneableComponent<Scrollbar, Selectable> {
public:
    // A copied scrollbar points at its own copied parts.
    void AfterCopy(const CopyMap& map) override {
        Selectable::AfterCopy(map);
        handleRect = map.Remap(handleRect);
    }
    std::uint16_t PointerEvents() const override { return Selectable::PointerEvents() | kBeginDrag | kDrag | kEndDrag; }

    bool vertical = true;  // value 0 at the foot, as a scroll view's normalized position
    Handle<RectTransform> handleRect;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);

    Event<float> onValueChanged;

protected:
    void OnPointer(PointerEventKind kind, const PointerEventData& data) override;

private:
    void UpdateVisuals();
    float value_ = 0.0f;
    float size_ = 0.2f;
    float grab_ = 0.0f;  // where on the handle the finger holds it
};

}  // namespace engine
