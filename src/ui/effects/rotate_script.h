#pragma once
// Turns its object about z on game time (a loading ring, a dial).

#include "engine/scene/component.h"

namespace ui {

class RotateScript final : public engine::Component {
public:
    RotateScript() : Component(engine::kUpdatePhase) {}

    float rotationSpeed = 90.0f;  // degrees a second of game time

    void Update() override;
};

}  // namespace ui
