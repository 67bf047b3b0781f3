#pragma once
// A floating-point figure in its shortest decimal form that reads back as the same value: 4.99 as "4.99",
// never "4.9899997"; whole values without a point ("5").

#include <string>

namespace ui {

std::string ShortestFloatText(float value);

}  // namespace ui
