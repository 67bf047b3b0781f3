/*
 * Tracks the pressed and interactable states and shows them on the target graphic. Pointer events
 * pass the interactable check, then change the press look, and only then reach the derived
 * widget's OnPointer. State changes end in ApplyLook, which works the look out afresh from the
 * current flags.
 */
#include "engine/widgets/selectable.h"

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Ends a press in progress, so listeners hear false; pointer events no longer get through to
    // do it once the flag is off.
    if (!interactable) SetPressed(false);
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Object* object = &Owner(); object != nullptr; object = object->Parent()) {
        // The search starts at the widget's own object, and a disabled group has no say.
        if (auto* group = object->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Selectable::OnDisable() { SetPressed(false); }

void Selectable::SetPressed(bool pressed) {
    if (pressed_ == pressed) return;
    // Stored before the look and the event, so both see the new state.
    pressed_ = pressed;
    ApplyLook();
    onPressedChanged.Invoke(pressed);
}

void Selectable::ApplyLook() {
    Graphic* graphic = targetGraphic.TryGet();
    if (graphic == nullptr) return;
    const bool disabled = !IsInteractable();
    if (transition == Transition::Tint) {
        graphic->tint = disabled ? disabledTint : (pressed_ ? pressedTint : normalTint);
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            // The image's own sprite is remembered before the first swap; without it there would
            // be nothing to go back to.
            if (!normalSprite) normalSprite = image->sprite;
            const Sprite& wanted = disabled ? disabledSprite : (pressed_ ? pressedSprite : normalSprite);
            image->sprite = wanted ? wanted : normalSprite;
        }
    }
}

void Selectable::OnPointerEvent(PointerEventKind kind, const PointerEventData& data) {
    if (!IsInteractable()) return;
    if (kind == kPointerDown) SetPressed(true);
    if (kind == kPointerUp) SetPressed(false);
    OnPointer(kind, data);
}

}  // namespace engine
