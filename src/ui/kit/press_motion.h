#pragma once
// The press of look.md: a control shrinks to 96% in 60 ms as a finger goes down and comes back in 120, easing
// out, on unscaled time (so it moves while the game is paused).

#include "engine/scene/component.h"

namespace engine {
class Selectable;
}

namespace kit {

class PressMotion final : public engine::CloneableComponent<PressMotion> {
public:
    // Listens to the selectable on the same object.
    void Awake() override;
    void OnDisable() override;

private:
    void OnPressed(bool pressed);
    engine::Task Animate(float to, float seconds);
    void Apply(float scale);

    float current_ = 1.0f;
};

}  // namespace kit
