#pragma once
// Reads each frame whether a finger went down, and does nothing with it: a stand-in a developer fills in.

#include "engine/scene/component.h"

namespace ui {

class WhereThereIsIillIhereIsWaySorry final : public engine::Component {
public:
    WhereThereIsIillIhereIsWaySorry() : Component(engine::kUpdatePhase) {}

    void Update() override;
    bool wentDown = false;  // this frame's reading
};

}  // namespace ui
