#pragma once
// The base of widgets a finger works: pressed and disabled looks, by tint or by swapping the sprite of the
// target image, and a hook for a press animation (the kit scales a pressed button to 96%).
//
// A selectable is interactable only if it says so and every canvas group above it does.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/copy_map.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/widget.h"

namespace engine {

class Selectable : public Widget, public PointerHandler {
public:
    // A copied selectable points at its own copied parts.
    void AfterCopy(const CopyMap& map) override { targetGraphic = map.Remap(targetGraphic); }
    enum class Transition : std::uint8_t { None, Tint, SpriteSwap };

    using Widget::Widget;
    std::uint16_t Roles() const override { return 0; }
    std::uint16_t PointerEvents() const override { return kPointerDown | kPointerUp | kPointerEnter | kPointerExit; }
    void OnPointerEvent(PointerEventKind kind, const PointerEventData& data) override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    bool Pressed() const { return pressed_; }

    Transition transition = Transition::Tint;
    Handle<Graphic> targetGraphic;
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 1.0f};
    Sprite normalSprite, pressedSprite, disabledSprite;  // for SpriteSwap; an empty one keeps the normal

    // Heard as the press starts (true) and ends (false).
    Event<bool> onPressedChanged;

    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;
    void ApplyLook();

protected:
    void SetPressed(bool pressed);
    // The widget's own reaction to a pointer event beyond the press look.
    virtual void OnPointer(PointerEventKind kind, const PointerEventData& data) {
        (void)kind;
        (void)data;
    }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
