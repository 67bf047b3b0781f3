#pragma once
// Drifts its object slowly along the ground's diagonal, a metre a second on each axis: a camera left to wander
// while a developer watches the frame rate.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace ui {

class UlvoCameraControl final : public engine::Component {
public:
    UlvoCameraControl() : Component(engine::kUpdatePhase) {}

    glm::vec3 lulVector{0.0f};

    void Start() override { lulVector = {1.0f, 0.0f, 1.0f}; }
    void Update() override;
};

}  // namespace ui
