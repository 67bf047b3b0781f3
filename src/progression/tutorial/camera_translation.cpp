#include "progression/tutorial/camera_translation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace progression {

void CameraTranslation::Start() {
    initialParent_ = engine::Handle<engine::Object>(Owner().Parent());
    initialPosition = Owner().LocalPosition();
    initialRotation = Owner().LocalEulerAngles();
    if (!offsetFromView) return;
    const glm::vec3 eye = Owner().WorldPosition();
    // The view's axis, whichever way the camera's own z runs: the one that looks down. Where it meets the ground
    // is the point the view is centred on.
    const glm::vec3 forward = Owner().Forward();
    const glm::vec3 look = forward.y < 0.0f ? forward : -forward;
    if (std::abs(look.y) > 1e-4f) {
        const float along = -eye.y / look.y;
        if (along > 0.0f) cameraOffsetGlobal = eye - (eye + look * along);
    }
}

glm::vec3 CameraTranslation::GoalFor(const glm::vec3& target) const {
    return tranlationEffect == EnumData::TranlationEffect::Smooth ? target + cameraOffsetGlobal : target;
}

void CameraTranslation::TranslateTo(const glm::vec3& target) {
    targetPosition = target;
    if (target == previousTarget) {
        engine::Log("Not Camera movement required");
        return;
    }
    // A move still running goes on beside the new one, as it always has: the later one ends last and wins.
    StartTask(MoveCor(), "CameraTranslation");
    previousTarget = target;
}

void CameraTranslation::LoadToInitialValues() {
    StopAllTasks();
    if (Owner().Parent() == initialParent_.TryGet()) {
        ApplyInitialValues();
    } else {
        returnPending_ = true;
    }
}

void CameraTranslation::LateUpdate() {
    if (returnPending_ && Owner().Parent() == initialParent_.TryGet()) ApplyInitialValues();
}

void CameraTranslation::ApplyInitialValues() {
    returnPending_ = false;
    Owner().SetLocalPosition(initialPosition);
    Owner().SetLocalEulerAngles(initialRotation);
}

engine::Task CameraTranslation::MoveCor() {
    const bool elastic = tranlationEffect == EnumData::TranlationEffect::Elastic;
    const glm::vec3 goal = GoalFor(targetPosition);
    const glm::vec3 start = Owner().WorldPosition();
    from = start;
    to = goal;
    float t = 0.0f;
    while (t < 1.0f) {
        Owner().SetWorldPosition(start + (goal - start) * t);
        if (elastic) Owner().SetLocalPosition(Owner().LocalPosition() + cameraOffsetLocal);
        co_await engine::NextFrame();
        t += translationSpeed * engine::Time().deltaTime;
    }
    Owner().SetWorldPosition(goal);
    if (elastic) Owner().SetLocalPosition(Owner().LocalPosition() + cameraOffsetLocal);
}

}  // namespace progression
