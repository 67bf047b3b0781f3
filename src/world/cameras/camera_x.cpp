/*
 * Turns pointer events, the wheel and a release into moves of one boom. The pointer handlers fill
 * two finger slots, and the slots in use choose between pan and zoom; the second is taken only
 * while the first is. Update averages the boom's motion once a frame, and InertiaPlay starts from
 * that mean when the last finger lifts. All these moves pass through SuperClamp.
 */
#include "world/cameras/camera_x.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/widgets/ui_system.h"
#include "ui/input/ui_layers.h"

namespace world {

void CameraX::OnEnable() {
    // OnPointerUpX returns early while the boom is inactive, so a finger lifted then would leave
    // its slot locked.
    finger1Locked = false;
    finger2Locked = false;
}

bool CameraX::BoomActive() const {
    const engine::Object* boom = cameraBoom.TryGet();
    return boom != nullptr && boom->ActiveInHierarchy();
}

void CameraX::OnPointerDownX(const engine::PointerEventData& data) {
    if (!BoomActive()) return;
    if (!finger1Locked) {
        finger1Locked = true;
        finger1ID = data.fingerId;
    } else if (!finger2Locked) {
        finger2Locked = true;
        finger2ID = data.fingerId;
    }
    if (finger1Locked && data.fingerId == finger1ID) {
        finger1PositionMeta = data.pixelPosition;
    } else if (finger2Locked && data.fingerId == finger2ID) {
        finger2PositionMeta = data.pixelPosition;
    }
    SuperClamp();
}

void CameraX::OnDragX(const engine::PointerEventData& data) {
    if (!BoomActive()) return;
    engine::Object& boom = *cameraBoom.TryGet();
    if (finger1Locked && finger2Locked && (data.fingerId == finger1ID || data.fingerId == finger2ID)) {
        const bool first = data.fingerId == finger1ID;
        glm::vec2& thisFinger = first ? finger1PositionMeta : finger2PositionMeta;
        const glm::vec2& thatFinger = first ? finger2PositionMeta : finger1PositionMeta;
        if (thisFinger != glm::vec2(0.0f)) {
            const float newDistance = glm::distance(thatFinger, data.pixelPosition);
            // The stored place of this finger is overwritten only after the zoom, so the step is
            // the change in spread since its last event. From 100 to 120 pixels at zoomSpeed 3 it
            // is 20 * 3 / 60 = 1 unit.
            const float oldDistance = GetFingerDistanceMeta();
            const glm::vec2 middle = (finger1PositionMeta + finger2PositionMeta) * 0.5f;
            ZoomTowards(middle, (newDistance - oldDistance) * zoomSpeed * kTunedFrameSeconds);
        }
        thisFinger = data.pixelPosition;
    } else if (finger1Locked && !finger2Locked && data.fingerId == finger1ID) {
        const engine::Object* turn = realCamera.TryGet();
        const glm::quat rotation = turn != nullptr ? turn->WorldRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        const glm::vec3 move = rotation * glm::vec3(-data.pixelDelta.x * panSpeed, 0.0f, -data.pixelDelta.y * panSpeed);
        // The turned movement's y is dropped, so the pan itself keeps the height.
        boom.SetWorldPosition(boom.WorldPosition() + glm::vec3(move.x, 0.0f, move.z));
        finger1PositionMeta = data.pixelPosition;
    }
    SuperClamp();
}

void CameraX::OnPointerUpX(const engine::PointerEventData& data) {
    if (!BoomActive()) return;
    if (finger1Locked && data.fingerId == finger1ID) {
        finger1ID = -1;
        finger1Locked = false;
        finger1PositionMeta = glm::vec2(0.0f);
        if (finger2Locked) {
            // The remaining finger moves into the first slot, because OnDragX pans only for that
            // one.
            finger1Locked = true;
            finger1ID = finger2ID;
            finger1PositionMeta = finger2PositionMeta;
            finger2ID = -1;
            finger2Locked = false;
            finger2PositionMeta = glm::vec2(0.0f);
        }
    } else if (finger2Locked && data.fingerId == finger2ID) {
        finger2ID = -1;
        finger2Locked = false;
        finger2PositionMeta = glm::vec2(0.0f);
    }
    if (!finger1Locked && !finger2Locked) {
        // Ending the earlier glide first keeps two of them from moving the boom at once.
        StopTask(glide_);
        glide_ = StartTask(InertiaPlay(), "InertiaPlay");
    }
    SuperClamp();
}

void CameraX::Update() {
    const engine::Object* boom = cameraBoom.TryGet();
    if (boom == nullptr) return;
    const glm::vec3 position = boom->WorldPosition();
    if (finger1Locked) {
        const float count = static_cast<float>(instanceCounter);
        // Running mean over the frames of the touch: with a mean of 0.3 after 2 frames, a move of
        // 0.6 gives (0.3 * 2 + 0.6) / 3 = 0.4.
        lastSessionAvgVelocity = (lastSessionAvgVelocity * count + (position - lastFrameCameraPos)) / (count + 1.0f);
        ++instanceCounter;
    } else {
        instanceCounter = 0;
        lastSessionAvgVelocity = glm::vec3(0.0f);
    }
    // Stored also without a finger, so the first sample of a new touch spans one frame and not the
    // whole pause before it.
    lastFrameCameraPos = position;
    Wheel();
}

void CameraX::Wheel() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    if (ui == nullptr || !BoomActive()) return;
    const float factor = ui->Input().PinchFactor();
    if (factor == 1.0f) return;
    const glm::vec2 mouse = ui->Input().MousePosition();
    engine::UiHit top;
    if (ui->RaycastTop(mouse, top) && top.layer == ui::kUILayer) return;  // over a screen, not the map
    // The factor grows by a power per notch, so the logarithms turn it back into a count; a factor
    // below 1 gives the opposite sign and zooms out.
    const float notches = std::log(factor) / std::log(engine::TouchInput::kPinchPerNotch);
    ZoomTowards(mouse, notches * kWheelNotchPixels * zoomSpeed * kTunedFrameSeconds);
    SuperClamp();
}

void CameraX::ZoomTowards(glm::vec2 screen, float step) {
    const engine::Camera* camera = thisCamera.TryGet();
    engine::Object* boom = cameraBoom.TryGet();
    if (camera == nullptr || boom == nullptr || step == 0.0f) return;
    const auto hit = engine::Physics::RaycastFromScreen(*camera, screen);
    if (!hit) return;
    const glm::vec3 position = boom->WorldPosition();
    const glm::vec3 toward = hit->point - position;
    if (glm::length(toward) <= 0.0f) return;
    const glm::vec3 candidate = position + glm::normalize(toward) * step;
    // A step that would reach a limit is dropped whole, not shortened, so the boom does not slide
    // sideways at the limit. With limits 8 and 30, a step from 9 down to 8 is refused.
    if (candidate.y > minZoom && candidate.y < maxZoom) boom->SetWorldPosition(candidate);
}

float CameraX::GetFingerDistanceMeta() const {
    if (!finger1Locked || !finger2Locked) return 0.0f;
    return glm::distance(finger1PositionMeta, finger2PositionMeta);
}

engine::Task CameraX::InertiaPlay() {
    // A local copy, because Update zeroes the mean while no finger is down.
    glm::vec3 v = lastSessionAvgVelocity;
    while (glm::length(v) > kGlideStopSpeed) {
        const float speed = glm::length(v);
        const float braking = (decelerationRate + decelerationScale * speed) * engine::Time().unscaledDeltaTime;
        // A long frame would brake past zero and send the map back the other way; that is the end of the glide.
        if (braking >= speed) break;
        v -= (v / speed) * braking;
        if (engine::Object* boom = cameraBoom.TryGet()) boom->SetWorldPosition(boom->WorldPosition() + v);
        SuperClamp();
        co_await engine::NextFrame();
    }
    lastSessionAvgVelocity = glm::vec3(0.0f);
}

void CameraX::SuperClamp() {
    engine::Object* boom = cameraBoom.TryGet();
    if (boom == nullptr) return;
    glm::vec3 p = boom->WorldPosition();
    // 0 at maxZoom and 1 at minZoom, to blend the two sets of bounds. With limits 8 and 30, height
    // 19 gives -11 / -22 = 0.5, halfway between them.
    const float t = (p.y - maxZoom) / (minZoom - maxZoom);
    const auto clamp = [](float value, float low, float high) {
        if (value < low) return low;
        if (value > high) return high;
        return value;
    };
    p.x = clamp(p.x, minXMaxZoom + t * (minXMinZoom - minXMaxZoom), maxXMaxZoom + t * (maxXMinZoom - maxXMaxZoom));
    p.z = clamp(p.z, minZMaxZoom + t * (minZMinZoom - minZMaxZoom), maxZMaxZoom + t * (maxZMinZoom - maxZMaxZoom));
    p.y = clamp(p.y, minZoom, maxZoom);
    boom->SetWorldPosition(p);
}

}  // namespace world
