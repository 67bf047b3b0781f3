#pragma once
// Turns a widget (a list row, a chat line, a lesson entry) into a tap area: a ButtonMod0 that tints the
// widget's skin while a finger rests on it. A widget that draws nothing gets a clear image to take the touch.

#include "engine/scene/object.h"
#include "ui/input/button_mod0.h"

namespace ui {

// The tint of a pressed row: the parchment a shade darker.
inline constexpr glm::vec4 kTapAreaPressedTint{0.86f, 0.82f, 0.74f, 1.0f};

ButtonMod0& MakeTapArea(engine::Object& widget);

}  // namespace ui
