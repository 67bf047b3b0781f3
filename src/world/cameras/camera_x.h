#pragma once
// The kingdom map's camera: one finger pans, two fingers zoom towards the point between them, the reachable
// area widens as the camera climbs, and a release lets the map glide to a stop. It keeps a running mean of
// the boom's motion while a finger is down, which the map's loading reads to decide when to fetch.
//
// Pans, zoom steps and glides are per frame: the same finger movement pans or zooms the same distance at any
// frame rate. The glide's braking runs on real time, so the map still moves while the game's time stands still. On a
// desktop the wheel zooms towards the point under the mouse.

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "world/cameras/gesture_base.h"

namespace world {

class CameraX final : public engine::Component, public GestureBase {
public:
    // Below this speed (world units a frame) the glide stops.
    static constexpr float kGlideStopSpeed = 0.02f;
    // The frame length the zoom speed is tuned for: a zoom step follows the fingers' spread in the frame alone.
    static constexpr float kTunedFrameSeconds = 1.0f / 60.0f;
    // How far the fingers would have to spread for the zoom one notch of the wheel makes, in pixels.
    static constexpr float kWheelNotchPixels = 60.0f;

    CameraX() : Component(engine::kUpdatePhase) {}

    float minXMinZoom = 0.0f, maxXMinZoom = 0.0f, minZMinZoom = 0.0f, maxZMinZoom = 0.0f;
    float minXMaxZoom = 0.0f, maxXMaxZoom = 0.0f, minZMaxZoom = 0.0f, maxZMaxZoom = 0.0f;
    float minZoom = 0.0f, maxZoom = 0.0f;
    float panSpeed = 0.0f;
    float zoomSpeed = 0.0f;
    engine::Handle<engine::Object> cameraBoom;
    engine::Handle<engine::Object> realCamera;
    engine::Handle<engine::Camera> thisCamera;
    bool finger1Locked = false, finger2Locked = false;
    int finger1ID = -1, finger2ID = -1;
    glm::vec2 finger1PositionMeta{0.0f}, finger2PositionMeta{0.0f};
    float decelerationRate = 1.0f;
    float decelerationScale = 1.0f;
    glm::vec3 lastSessionAvgVelocity{0.0f};
    int instanceCounter = 0;
    glm::vec3 lastFrameCameraPos{0.0f};

    void OnEnable() override;
    void Update() override;

    void OnPointerDownX(const engine::PointerEventData& data) override;
    void OnDragX(const engine::PointerEventData& data) override;
    void OnPointerUpX(const engine::PointerEventData& data) override;

    void SuperClamp();
    float GetFingerDistanceMeta() const;
    engine::Task InertiaPlay();

private:
    bool BoomActive() const;
    // Moves the boom `step` towards the ground under `screen`, if the ground is there and the new height stays
    // strictly inside the zoom range.
    void ZoomTowards(glm::vec2 screen, float step);
    void Wheel();

    engine::TaskHandle glide_;
};

}  // namespace world
