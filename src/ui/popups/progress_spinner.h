#pragma once
// The turning mark of the progress screen: an hourglass on a dark disc, turning on real time so that it moves
// even while game time stands still.

#include "engine/scene/component.h"

namespace ui {

class ProgressSpinner final : public engine::Component {
public:
    ProgressSpinner() : engine::Component(engine::kUpdatePhase) {}
    float degreesPerSecond = 240.0f;
    void Update() override;
};

// The spinner's look, centred in `veil`.
void BuildProgressSpinner(engine::Object& veil);

}  // namespace ui
