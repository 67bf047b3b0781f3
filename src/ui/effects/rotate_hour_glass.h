#pragma once
// Turns the waiting hourglass about z, by the fixed step once a frame, from each time it is shown.

#include "engine/scene/component.h"

namespace ui {

class RotateHourGlass final : public engine::Component {
public:
    float speedRot = 180.0f;  // degrees a fixed step's second

    void OnEnable() override;

private:
    engine::Task Turn();
};

}  // namespace ui
