#pragma once
// The castle view's camera. It reads the touches itself, once a frame after the frame's other work: one finger
// swipes the view (the finger's movement turned by 45 degrees onto the ground, with a speed limit, then a
// glide), two fingers pinch towards the point between them. The higher it flies, the narrower the area it may
// look at. It moves the object it sits on, in its parent's space: the parent's turn about the vertical decides
// which way a swipe goes on the ground. On a desktop the wheel zooms towards the point under the mouse.
//
// It acts only while `isTriggered` is set, and a touch over a 2D screen does not move it. A swipe or pinch step
// follows the fingers' movement in the frame, whatever the frame's length, so the ground stays under the finger
// when frames are slow; the view moves also while the game's time stands still.

#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/input/touch.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace world {

class CameraControlMod0 final : public engine::Component {
public:
    // The frame length the speeds are tuned for.
    static constexpr float kTunedFrameSeconds = 1.0f / 60.0f;
    // How far the fingers would have to spread for the zoom one notch of the wheel makes, in pixels.
    static constexpr float kWheelNotchPixels = 60.0f;
    // A glide slower than this (world units a frame) can no longer be seen; it ends there.
    static constexpr float kGlideRestSpeed = 1e-4f;

    CameraControlMod0() : Component(engine::kLateUpdatePhase) {}

    bool isTriggered = true;
    float moveSens = 0.0f;
    float zoomSens = 0.0f;
    float speedLimit = 0.0f;
    int swipeFingerID = -1;
    int pinchFingerID1 = -1;
    int pinchFingerID2 = -1;
    float decelerationRate = 0.0f;
    float maxZoom = 0.0f;
    float minZoom = 0.0f;
    bool isSwipeLocked = false;
    bool isPinchLocked = false;
    glm::vec2 tempMoveVect{0.0f};
    glm::vec2 tempMoveVect2{0.0f};
    glm::vec3 tempMoveVect3{0.0f};
    float pinchLerpSpeed = 0.0f;
    float lastFrameDistance = 0.0f;
    float currentFrameDistance = 0.0f;
    float distanceDelta = 0.0f;
    float root3 = 0.0f;
    float root2 = 0.0f;
    glm::vec3 avgDelta{0.0f};
    bool inputTriggered = false;
    bool boundariesSet = false;
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    glm::vec3 moveTemp{0.0f};
    engine::Handle<engine::Camera> thisCamera;

    void Awake() override;
    void LateUpdate() override;

    void ClampPosition();
    bool IsPositionInBounds(const glm::vec3& pos) const;
    void SetBoundariesByBounds(float daMaxX, float daMinX, float daMaxZ, float daMinZ);
    // The touch of this frame with that finger id, or the first touch when none has it; none without touches.
    const engine::Touch* GetTouchFromFingerID(int fingerID) const;
    engine::Task SmoothToZero(glm::vec3 startVeclocity);

    // The frame's touches, as the frame loop passes them (tests call it with their own).
    void ReadTouches(const std::vector<engine::Touch>& touches);

private:
    void StopGlide();
    void MoveTowardsScreenPoint(glm::vec2 screen, float step);
    void Wheel();

    const std::vector<engine::Touch>* touches_ = nullptr;
    engine::TaskHandle glide_;
};

}  // namespace world
