/*
 * Enabling restarts a task that turns the object a little each frame.
 */
#include "ui/effects/rotate_hour_glass.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/effects/self_transform.h"

namespace ui {

void RotateHourGlass::OnEnable() {
    // Without this a second task could run beside the first and double the turning speed.
    StopTask("turn");
    StartTask(Turn(), "turn");
}

engine::Task RotateHourGlass::Turn() {
    while (true) {
        RotateSelf(Owner(), {0.0f, 0.0f, speedRot * engine::Time().fixedDeltaTime});
        co_await engine::NextFrame();
    }
}

}  // namespace ui
