/*
 * Moves its object by lulVector times the frame time, so its speed does not depend on the frame
 * rate.
 */
#include "ui/diagnostics/ulvo_camera_control.h"

#include "engine/engine.h"
#include "engine/scene/object.h"

namespace ui {

void UlvoCameraControl::Update() {
    Owner().SetWorldPosition(Owner().WorldPosition() + lulVector * engine::Time().deltaTime);
}

}  // namespace ui
