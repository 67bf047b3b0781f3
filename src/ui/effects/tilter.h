#pragma once
// Turns an object with the phone's tilt, eased, within limits about z and x; small tilts under the tolerance
// leave it as it is. The reading comes from the platform's motion sensor through AccelerationSource, which
// the app points at the device's sensor (a desktop reads no tilt).

#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "platform/system/motion_sensor.h"

namespace ui {

class Tilter final : public engine::Component {
public:
    Tilter() : Component(engine::kUpdatePhase) {}

    // The X limits bound the angle about z, the Z limits the angle about x.
    float lowerRotateLimitX = -10.0f;
    float upperRotateLimitX = 10.0f;
    float lowerRotateLimitZ = -10.0f;
    float upperRotateLimitZ = 10.0f;
    float lerper = 7.0f;
    float tiltTolerance = 0.05f;
    glm::vec3 initialEulerRot{0.0f};
    glm::vec3 accMeta{0.0f};

    // The acceleration in units of gravity, shared by every Tilter. Empty: no tilt.
    static std::function<platform::Acceleration()>& AccelerationSource();

    void Start() override;
    void Update() override;

private:
    static glm::vec3 Acceleration();
};

}  // namespace ui
