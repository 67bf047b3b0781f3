/*
 * Takes a camera at start and each frame turns its object against that camera's view direction.
 */
#include "ui/effects/always_look_at.h"

#include "engine/scene/object.h"
#include "ui/effects/castle_camera.h"
#include "ui/effects/motion_math.h"

namespace ui {

void AlwaysLookAt::Start() {
    // An empty answer leaves a camera already set on the component in place.
    if (engine::Handle<engine::Camera> camera = CastleCamera()) cameraToLookAt = camera;
}

void AlwaysLookAt::Update() {
    const engine::Camera* camera = cameraToLookAt.TryGet();
    if (camera == nullptr) return;
    const engine::Object& eye = camera->Owner();
    glm::quat rotation;
    // The camera's direction counts, not its position, so signs across the view stay parallel.
    if (LookRotation(-eye.Forward(), eye.Up(), rotation)) Owner().SetWorldRotation(rotation);
}

}  // namespace ui
