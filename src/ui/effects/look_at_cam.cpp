/*
 * Takes the castle camera at Start, keeping the assigned cam if there is none, and turns the
 * object's +z towards it each update.
 */
#include "ui/effects/look_at_cam.h"

#include "engine/scene/object.h"
#include "ui/effects/castle_camera.h"
#include "ui/effects/motion_math.h"

namespace ui {

void LookAtCam::Start() {
    if (engine::Handle<engine::Camera> camera = CastleCamera()) cam = camera;
}

void LookAtCam::Update() {
    const engine::Camera* camera = cam.TryGet();
    if (camera == nullptr) return;
    glm::quat rotation;
    const glm::vec3 towards = camera->Owner().WorldPosition() - Owner().WorldPosition();
    // With the camera at the same point or straight above or below, LookRotation writes nothing,
    // so the last facing stays.
    if (LookRotation(towards, {0.0f, 1.0f, 0.0f}, rotation)) Owner().SetWorldRotation(rotation);
}

}  // namespace ui
