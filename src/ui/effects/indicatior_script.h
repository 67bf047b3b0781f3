#pragma once
// Marks an on-screen pointer to something off screen; the feature that shows it places it.

#include "engine/scene/component.h"

namespace ui {

class IndicatiorScript final : public engine::Component {};

}  // namespace ui
