#pragma once
// Breathes its object's scale between `min` and `max` on game time; back to full size when hidden.

#include "engine/scene/component.h"

namespace ui {

class ScalePingPong final : public engine::Component {
public:
    ScalePingPong() : Component(engine::kUpdatePhase) {}

    float speed = 1.0f;
    float min = 0.9f;
    float max = 1.1f;

    void Update() override;
    void OnDisable() override;
};

}  // namespace ui
