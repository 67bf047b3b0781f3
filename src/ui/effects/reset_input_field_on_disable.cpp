/*
 * Looks up the input field and label on its own object in Awake and empties whichever it found on
 * disable.
 */
#include "ui/effects/reset_input_field_on_disable.h"

#include "engine/scene/object.h"

namespace ui {

void ResetInputFieldOnDisable::Awake() {
    thisIP = Owner().GetComponent<engine::InputField>();
    thisText = Owner().GetComponent<engine::Label>();
}

void ResetInputFieldOnDisable::OnDisable() {
    if (engine::InputField* field = thisIP.TryGet()) field->SetText("");
    if (engine::Label* text = thisText.TryGet()) text->SetText("");
}

}  // namespace ui
