#pragma once
// Marks an indicator object (a page dot, an arrow); the screen that owns it switches it.

#include "engine/scene/component.h"

namespace ui {

class Indicator final : public engine::Component {};

}  // namespace ui
