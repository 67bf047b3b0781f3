#pragma once
// Empties every input field of its list each time its object is shown (a screen's form opens blank).

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"

namespace ui {

class ResetInputFieldsUtil final : public engine::Component {
public:
    std::vector<engine::Handle<engine::InputField>> inputFieldsList;

    void OnEnable() override;
};

}  // namespace ui
