#pragma once
// Marks the scene object that stands for the game being ready; it holds nothing and does nothing.

#include "engine/scene/component.h"

namespace ui {

class GameReadyController final : public engine::Component {};

}  // namespace ui
