#pragma once
// Bobs its object along one world axis, from where the scene started it to `oscillationDistance` beyond.

#include "engine/scene/component.h"

namespace ui {

class PositionPingPong final : public engine::Component {
public:
    enum class Axis { X_Axis = 0, Y_Axis = 1, Z_Axis = 2 };

    PositionPingPong() : Component(engine::kUpdatePhase) {}

    float oscillationDistance = 1.0f;
    float oscillationSpeed = 1.0f;
    Axis pingPongAxis = Axis::Y_Axis;
    float min = 0.0f;  // set at start
    float max = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace ui
