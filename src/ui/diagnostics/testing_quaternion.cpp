/*
 * Turns one object by the world positions of two others, read as directions from the world's
 * origin, not from the cube.
 */
#include "ui/diagnostics/testing_quaternion.h"

#include <glm/gtx/norm.hpp>

#include "engine/scene/look_rotation.h"
#include "engine/scene/object.h"

namespace ui {

void TestingQuaternion::Update() {
    const engine::Object* ahead = forward.TryGet();
    const engine::Object* above = upward.TryGet();
    engine::Object* turned = cube.TryGet();
    if (ahead == nullptr || above == nullptr || turned == nullptr) return;
    const glm::vec3 along = ahead->WorldPosition();
    // A forward object within a millionth of a unit of the origin gives no direction, so the cube
    // keeps its rotation.
    if (glm::length2(along) < 1e-12f) return;
    turned->SetWorldRotation(engine::LookRotation(along, above->WorldPosition()));
}

}  // namespace ui
