#pragma once
// Empties its object's input field and text when the object is hidden, so a form opened again starts blank.
// Either may be absent.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace ui {

class ResetInputFieldOnDisable final : public engine::Component {
public:
    engine::Handle<engine::InputField> thisIP;
    engine::Handle<engine::Label> thisText;

    void Awake() override;
    void OnDisable() override;
};

}  // namespace ui
