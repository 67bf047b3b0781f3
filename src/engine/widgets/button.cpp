/*
 * Taps and calls from code both go through Click(), which checks the button's state before
 * invoking onClick.
 */
#include "engine/widgets/button.h"

namespace engine {

bool Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointer(PointerEventKind kind, const PointerEventData& data) {
    (void)data;
    if (kind == kPointerClick) Click();
}

}  // namespace engine
