/*
 * Moves its object by touch and mouse wheel in LateUpdate: one finger drags, two fingers pinch
 * towards the point between them, and the wheel zooms at the mouse. ReadTouches keeps a swipe lock
 * and a pinch lock, and taking one clears the other, so that a single gesture owns the movement.
 * When a swipe ends, SmoothToZero glides on as a task until it runs down or a new gesture or wheel
 * turn stops it. Once the boundaries are set, LateUpdate finishes by clamping the position.
 */
#include "world/cameras/camera_control_mod0.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"
#include "ui/input/ui_layers.h"
#include "ui/input/ui_object_detector.h"

namespace world {
namespace {

bool Over(const engine::Touch& touch) { return touch.Over(); }

bool PointerOverInterface() {
    ui::UIObjectDetector* detector = ui::UIObjectDetector::instance.TryGet();
    return detector != nullptr && detector->IsOverUIObject();
}

}  // namespace

void CameraControlMod0::Awake() {
    root3 = 1.732f;
    root2 = 1.414f;
}

void CameraControlMod0::LateUpdate() {
    if (engine::UiSystem* ui = engine::UiSystem::TryCurrent()) {
        ReadTouches(ui->Input().Touches());
    } else if (boundariesSet) {
        ClampPosition();
    }
}

const engine::Touch* CameraControlMod0::GetTouchFromFingerID(int fingerID) const {
    if (touches_ == nullptr || touches_->empty()) return nullptr;
    for (const engine::Touch& touch : *touches_) {
        if (touch.fingerId == fingerID) return &touch;
    }
    // An unknown id falls back to the first touch, so the result is null only when there are no
    // touches. Callers that test for a finger's end must compare fingerId themselves, as
    // ReadTouches does.
    return &touches_->front();
}

void CameraControlMod0::ReadTouches(const std::vector<engine::Touch>& touches) {
    touches_ = &touches;
    // The finger's movement in this frame already says how far to go; scaling it by the frame's length as well
    // would make the ground run ahead of the finger whenever frames are slow. Steps take the length of a frame
    // at the rate the speeds are tuned for.
    constexpr float dt = kTunedFrameSeconds;
    if (isTriggered && !touches.empty()) {
        // Over the interface only movement is held back; locks are still taken and released below.
        inputTriggered = !PointerOverInterface();
        const std::size_t count = touches.size();
        if (count == 1 && touches[0].phase == engine::TouchPhase::Began && !isSwipeLocked) {
            StopGlide();
            isSwipeLocked = true;
            isPinchLocked = false;
            swipeFingerID = touches[0].fingerId;
        }
        if (count == 2 && touches[1].phase == engine::TouchPhase::Began && !isPinchLocked) {
            StopGlide();
            isSwipeLocked = false;
            isPinchLocked = true;
            pinchFingerID1 = touches[0].fingerId;
            pinchFingerID2 = touches[1].fingerId;
            avgDelta = glm::vec3(0.0f);
            // Equal distances make the first pinch step 0, so the view does not jump as the second
            // finger lands.
            lastFrameDistance = currentFrameDistance = glm::distance(touches[0].position, touches[1].position);
        }
        if (isSwipeLocked && count == 1 && inputTriggered) {
            const engine::Touch* swipe = GetTouchFromFingerID(swipeFingerID);
            // Pixels, y down: with the view turned 45 degrees about y the ground then follows the finger.
            tempMoveVect = swipe->deltaPosition;
            // Turns the movement by 45 degrees: a drag of (10, 0) pixels becomes about (7.07,
            // -7.07), used as x and z on the ground.
            tempMoveVect2 =
                glm::vec2((tempMoveVect.x + tempMoveVect.y) / root2, (tempMoveVect.y - tempMoveVect.x) / root2);
            tempMoveVect3 = glm::vec3(tempMoveVect2.x, 0.0f, tempMoveVect2.y);
            moveTemp = tempMoveVect3 * moveSens * dt;
            if (glm::length(moveTemp) > speedLimit) moveTemp = glm::normalize(moveTemp) * speedLimit;
            Owner().SetLocalPosition(Owner().LocalPosition() + moveTemp);
            // Half the old average and half the new step, so recent frames weigh most: from 0,
            // three steps of 4 give 2, 3 and 3.5. The result becomes the glide's starting step.
            avgDelta = (avgDelta + moveTemp) / 2.0f;
        }
        if (isPinchLocked && count >= 2 && inputTriggered) {
            const engine::Touch* first = GetTouchFromFingerID(pinchFingerID1);
            const engine::Touch* second = GetTouchFromFingerID(pinchFingerID2);
            currentFrameDistance = glm::distance(first->position, second->position);
            distanceDelta = currentFrameDistance - lastFrameDistance;
            pinchLerpSpeed = distanceDelta * zoomSens * dt;
            MoveTowardsScreenPoint((first->position + second->position) * 0.5f, pinchLerpSpeed);
            lastFrameDistance = currentFrameDistance;
        }
        if (isSwipeLocked) {
            const engine::Touch* swipe = GetTouchFromFingerID(swipeFingerID);
            if (swipe != nullptr && swipe->fingerId == swipeFingerID && Over(*swipe)) {
                inputTriggered = false;
                isSwipeLocked = false;
                swipeFingerID = -1;
                StopGlide();
                glide_ = StartTask(SmoothToZero(avgDelta), "SmoothToZero");
                avgDelta = glm::vec3(0.0f);
            }
        }
        if (isPinchLocked) {
            const engine::Touch* first = GetTouchFromFingerID(pinchFingerID1);
            const engine::Touch* second = GetTouchFromFingerID(pinchFingerID2);
            const bool firstOver = first != nullptr && first->fingerId == pinchFingerID1 && Over(*first);
            const bool secondOver = second != nullptr && second->fingerId == pinchFingerID2 && Over(*second);
            if (firstOver || secondOver) {
                // One lifted finger ends the pinch. The finger left does not start a swipe, which
                // needs a single touch in its Began phase.
                isPinchLocked = false;
                pinchFingerID1 = pinchFingerID2 = -1;
            }
        }
    } else if (isTriggered) {
        Wheel();
    }
    if (boundariesSet) ClampPosition();
    // The pointer refers to the caller's list, so it must not outlive this call.
    touches_ = nullptr;
}

void CameraControlMod0::Wheel() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    if (ui == nullptr) return;
    const float factor = ui->Input().PinchFactor();
    if (factor == 1.0f) return;
    engine::UiHit top;
    const glm::vec2 mouse = ui->Input().MousePosition();
    if (ui->RaycastTop(mouse, top) && top.layer == ui::kUILayer) return;
    StopGlide();
    // The factor multiplies with each notch, so the ratio of logarithms counts notches:
    // kPinchPerNotch squared gives 2, its inverse gives -1.
    const float notches = std::log(factor) / std::log(engine::TouchInput::kPinchPerNotch);
    MoveTowardsScreenPoint(mouse, notches * kWheelNotchPixels * zoomSens * kTunedFrameSeconds);
}

void CameraControlMod0::MoveTowardsScreenPoint(glm::vec2 screen, float step) {
    const engine::Camera* camera = thisCamera.TryGet();
    if (camera == nullptr) return;
    const auto hit = engine::Physics::RaycastFromScreen(*camera, screen);
    if (!hit) return;
    const engine::Object* space = Owner().Parent();
    // The hit point is in world space while LocalPosition is relative to the parent, so the two
    // must share a space before they are subtracted.
    const glm::vec3 target = space != nullptr ? space->InverseTransformPoint(hit->point) : hit->point;
    const glm::vec3 position = Owner().LocalPosition();
    const glm::vec3 toward = target - position;
    if (glm::length(toward) <= 0.0f) return;
    // A negative step, as from fingers closing, moves away from the point.
    Owner().SetLocalPosition(position + glm::normalize(toward) * step);
}

void CameraControlMod0::StopGlide() {
    StopTask(glide_);
    glide_ = {};
}

engine::Task CameraControlMod0::SmoothToZero(glm::vec3 startVeclocity) {
    float m = glm::length(startVeclocity);
    // Written so that a NaN length also ends here, and the division below never meets 0.
    if (!(m > 0.0f)) co_return;
    const glm::vec3 u = startVeclocity / m;
    while (m > kGlideRestSpeed) {
        Owner().SetLocalPosition(Owner().LocalPosition() + u * m);
        // Each frame takes off a share of the step: with a share of 0.1, a step of 2 goes on as
        // 1.8, then 1.62.
        m -= engine::Time().fixedDeltaTime * decelerationRate * m;
        ClampPosition();
        co_await engine::NextFrame();
    }
}

void CameraControlMod0::ClampPosition() {
    glm::vec3 p = Owner().LocalPosition();
    const float h = p.y;
    const auto clamp = [](float value, float low, float high) {
        if (value < low) return low;
        if (value > high) return high;
        return value;
    };
    // The margin grows with height: with x from 0 to 100 and h at 20, the object is kept between
    // 20 and 80.
    p.x = clamp(p.x, minX + h, maxX - h);
    p.z = clamp(p.z, minZ + h, maxZ - h);
    p.y = clamp(p.y, minZoom, maxZoom);
    if (p != Owner().LocalPosition()) Owner().SetLocalPosition(p);
}

bool CameraControlMod0::IsPositionInBounds(const glm::vec3& pos) const {
    // The edges themselves count as outside, and height is not looked at.
    return minX < pos.x && pos.x < maxX && minZ < pos.z && pos.z < maxZ;
}

void CameraControlMod0::SetBoundariesByBounds(float daMaxX, float daMinX, float daMaxZ, float daMinZ) {
    maxX = daMaxX;
    minX = daMinX;
    maxZ = daMaxZ;
    minZ = daMinZ;
    // From here on LateUpdate clamps to these limits, so they must be assigned first.
    boundariesSet = true;
}

}  // namespace world
