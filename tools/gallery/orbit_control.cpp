/*
 * Gathers pointer and wheel events into two angles and a distance, which reach a camera only when
 * Apply is called.
 */
#include "orbit_control.h"

#include <cmath>

#include "engine/scene/object.h"

namespace gallery {

void OrbitControl::Handle(const platform::InputEvent& event) {
    using platform::InputKind;
    switch (event.kind) {
        case InputKind::PointerDown:
            dragging_ = true;
            last_ = {event.x, event.y};
            break;
        case InputKind::PointerUp:
        case InputKind::PointerCancel:
            dragging_ = false;
            break;
        case InputKind::PointerMove:
            if (!dragging_) break;
            yaw_ -= (event.x - last_.x) * 0.25f;
            pitch_ = glm::clamp(pitch_ + (event.y - last_.y) * 0.15f, 15.0f, 80.0f);
            last_ = {event.x, event.y};
            break;
        case InputKind::Wheel:
            // Scaling keeps the steps even at any range: one notch takes 100 to 90, one back to
            // about 111.
            distance_ = glm::clamp(distance_ * std::pow(0.9f, event.wheel), 20.0f, 400.0f);
            break;
        default:
            break;
    }
}

void OrbitControl::Apply(engine::Object& camera) const {
    camera.SetLocalEulerAngles({pitch_, yaw_, 0.0f});
    // Forward is read after the new rotation is set, so the target stays in the middle of the
    // view.
    camera.SetLocalPosition(target_ - camera.Forward() * distance_);
}

}  // namespace gallery
