#pragma once
// The gallery's camera control: a mouse drag turns the view about the target, the wheel brings it nearer or
// farther. Pitch stays between 15 and 80 degrees.

#include <glm/glm.hpp>

#include "platform/window/input_event.h"

namespace engine {
class Object;
}

namespace gallery {

class OrbitControl {
public:
    OrbitControl(glm::vec3 target, float pitch, float yaw, float distance)
        : target_(target), pitch_(pitch), yaw_(yaw), distance_(distance) {}

    void Handle(const platform::InputEvent& event);
    void Apply(engine::Object& camera) const;

private:
    glm::vec3 target_;
    float pitch_, yaw_, distance_;
    bool dragging_ = false;
    glm::vec2 last_{0.0f};
};

}  // namespace gallery
