/*
 * Turns one object by what the pointer did last. The handlers only record state and Update applies
 * it each frame, so a finger held still after a drag keeps the object turning. Release swaps
 * shouldRotate for shouldReset, and the last drag's distance then sets the pace of the way back.
 */
#include "army/barracks/move_model_new.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/object.h"

namespace army {

void MoveModelNew::OnPointerEvent(engine::PointerEventKind kind, const engine::PointerEventData& data) {
    switch (kind) {
        case engine::kPointerDown:
            OnPointerDown(data.pixelPosition);
            break;
        case engine::kDrag:
            OnDrag(data.pixelPosition);
            break;
        case engine::kPointerUp:
            OnPointerUp();
            break;
        default:
            break;
    }
}

void MoveModelNew::OnPointerDown(glm::vec2 pixels) {
    clickStarted = true;
    shouldReset = false;
    startPos = pixels;
    touchDetectionstarted = true;
}

void MoveModelNew::OnDrag(glm::vec2 pixels) {
    if (!clickStarted) return;
    shouldRotate = true;
    endPos = pixels;
    distance = glm::distance(startPos, endPos);
    positiveRotation = endPos.x > startPos.x ? -1 : 1;
}

void MoveModelNew::OnPointerUp() {
    shouldReset = true;
    clickStarted = false;
    shouldRotate = false;
}

void MoveModelNew::Update() {
    if (!touchDetectionstarted) return;
    engine::Object* target = cubeTorotate.TryGet();
    if (target == nullptr) return;
    const float dt = engine::Time().deltaTime;
    if (shouldRotate) {
        // Degrees for this frame: 200 pixels at a dampner of 0.5 make 100 degrees per second, or 2
        // in a frame of 0.02 s.
        const float degrees = dt * distance * dampner * float(positiveRotation);
        target->SetLocalRotation(target->LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
    }
    if (shouldReset) {
        // A long last drag would ask for more than the whole way back: it stops at rest.
        const float factor = std::clamp(distance * dampner * dt * 0.02f, 0.0f, 1.0f);
        // The factor is a share of the way still left, so the swing slows towards rest.
        target->SetLocalRotation(glm::slerp(target->LocalRotation(), startRotation, factor));
    }
}

}  // namespace army
