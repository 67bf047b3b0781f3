#pragma once
// The controls that take input: text and number fields (with their label above), slider, toggle and
// drop-down, in the parchment look.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace engine {
class Object;
}

namespace kit {

// A labelled field in a column; `hint` shows while it is empty.
// A field without a caption that fills `area`, for a field inside a bar or a row.
engine::InputField& FieldIn(engine::Object& area, std::string_view hint = {});
engine::InputField& TextField(engine::Object& column, std::string_view label, std::string_view hint = {});
// The same for whole numbers only.
engine::InputField& NumberField(engine::Object& column, std::string_view label, std::string_view hint = "0");
engine::Slider& MakeSlider(engine::Object& column, std::string_view label, float minValue, float maxValue, float value,
                           std::function<void(float)> onChange = {});
// A switch with its words on the left, a full-width row.
engine::Toggle& MakeToggle(engine::Object& column, std::string_view label, bool on,
                           std::function<void(bool)> onChange = {});
engine::Dropdown& MakeDropdown(engine::Object& column, std::string_view label, std::vector<std::string> options,
                               std::function<void(int)> onChange = {});

}  // namespace kit
