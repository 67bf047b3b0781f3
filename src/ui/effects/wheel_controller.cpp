/*
 * Uses rotateDirection without normalising it, so a component of 2 doubles the turn about that
 * axis.
 */
#include "ui/effects/wheel_controller.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/effects/self_transform.h"

namespace ui {

void WheelController::Update() {
    if (isRotating) RotateSelf(Owner(), rotateDirection * rotateSpeed * engine::Time().deltaTime);
}

}  // namespace ui
