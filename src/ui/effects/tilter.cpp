/*
 * Start records the object's world angles and a first reading. Each update past the tolerance
 * eases accMeta towards the current reading and adds the resulting angles to the recorded ones, so
 * turns do not pile up from frame to frame.
 */
#include "ui/effects/tilter.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "ui/effects/motion_math.h"

namespace ui {

std::function<platform::Acceleration()>& Tilter::AccelerationSource() {
    // Built on the first call, so the source can be set before a Tilter exists.
    static std::function<platform::Acceleration()> source;
    return source;
}

glm::vec3 Tilter::Acceleration() {
    const auto& source = AccelerationSource();
    if (!source) return glm::vec3(0.0f);
    const platform::Acceleration reading = source();
    return {reading.x, reading.y, reading.z};
}

void Tilter::Start() {
    accMeta = Acceleration();
    initialEulerRot = Owner().WorldEulerAngles();
}

void Tilter::Update() {
    const glm::vec3 acceleration = Acceleration();
    if (glm::length(glm::vec2(acceleration.x, acceleration.y)) < tiltTolerance) return;
    accMeta = Lerp(accMeta, acceleration, engine::Time().deltaTime * lerper);
    // Maps -1..1 onto the limits: with -10 and 10, a reading of 0 gives 0 degrees and 1 gives 10,
    // negated here to -10.
    const float aboutX = -(lowerRotateLimitZ + (accMeta.y + 1.0f) * (upperRotateLimitZ - lowerRotateLimitZ) * 0.5f);
    const float aboutZ = lowerRotateLimitX + (accMeta.x + 1.0f) * (upperRotateLimitX - lowerRotateLimitX) * 0.5f;
    Owner().SetWorldEulerAngles(initialEulerRot + glm::vec3(aboutX, 0.0f, aboutZ));
}

}  // namespace ui
