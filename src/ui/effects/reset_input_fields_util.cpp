/*
 * Empties the listed input fields on enable, skipping handles that no longer resolve.
 */
#include "ui/effects/reset_input_fields_util.h"

namespace ui {

void ResetInputFieldsUtil::OnEnable() {
    for (const auto& field : inputFieldsList) {
        if (engine::InputField* input = field.TryGet()) input->SetText("");
    }
}

}  // namespace ui
