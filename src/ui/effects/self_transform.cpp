/*
 * Looks up the rectangle on every call and caches nothing, so the choice follows the components
 * the object has at that moment. The two kinds turn differently: a rectangle's angles are summed
 * axis by axis, a local rotation is composed as a quaternion.
 */
#include "ui/effects/self_transform.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/widgets/rect_transform.h"

namespace ui {

namespace {

float Wrapped(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here, while 370 is already
    // 10.
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}

}  // namespace

glm::vec3 SelfScale(const engine::Object& object) {
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) return rect->scale;
    return object.LocalScale();
}

void SetSelfScale(engine::Object& object, glm::vec3 scale) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->scale = scale;
    } else {
        object.SetLocalScale(scale);
    }
}

void RotateSelf(engine::Object& object, glm::vec3 degrees) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        // Widgets turn mostly about one axis at a time (a spinner, a dial); adding the angles keeps them readable.
        rect->rotation = {Wrapped(rect->rotation.x + degrees.x), Wrapped(rect->rotation.y + degrees.y),
                          Wrapped(rect->rotation.z + degrees.z)};
    } else {
        // The new turn stands on the right, which applies it about the object's own axes, not its
        // parent's.
        object.SetLocalRotation(object.LocalRotation() * engine::QuatFromEuler(degrees));
    }
}

}  // namespace ui
