#pragma once
// Turns its object about its up axis on game time (a windmill's cap, a banner on a pole).

#include "engine/scene/component.h"

namespace ui {

class Rotator final : public engine::Component {
public:
    Rotator() : Component(engine::kUpdatePhase) {}

    float speed = 30.0f;  // degrees a second of game time

    void Update() override;
};

}  // namespace ui
