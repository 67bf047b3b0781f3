#pragma once
// Marks a content rectangle whose shape its layout group and size fitter decide.

#include "engine/scene/component.h"

namespace ui {

class ContentShaper final : public engine::Component {};

}  // namespace ui
