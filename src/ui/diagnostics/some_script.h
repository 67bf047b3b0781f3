#pragma once
// An empty component a developer puts in a scene to try something out.

#include "engine/scene/component.h"

namespace ui {

class SomeScript final : public engine::Component {};

}  // namespace ui
