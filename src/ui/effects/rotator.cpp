/*
 * Scales the y axis by speed times deltaTime, so the turn rate does not depend on the frame rate.
 */
#include "ui/effects/rotator.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/effects/self_transform.h"

namespace ui {

void Rotator::Update() { RotateSelf(Owner(), glm::vec3(0.0f, 1.0f, 0.0f) * (speed * engine::Time().deltaTime)); }

}  // namespace ui
