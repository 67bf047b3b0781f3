#pragma once
// Marks an object thrown in an arc (a catapult's stone); the motion itself is played by its animation.

#include "engine/scene/component.h"

namespace ui {

class ProjectileMotion final : public engine::Component {};

}  // namespace ui
