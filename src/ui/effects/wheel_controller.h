#pragma once
// Turns a wheel (a mill wheel, a cart's wheels) while `isRotating` is set, about `rotateDirection`.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace ui {

class WheelController final : public engine::Component {
public:
    WheelController() : Component(engine::kUpdatePhase) {}

    glm::vec3 rotateDirection{1.0f, 0.0f, 0.0f};
    float rotateSpeed = 90.0f;  // degrees a second of game time, times rotateDirection
    bool isRotating = true;

    void Update() override;
};

}  // namespace ui
