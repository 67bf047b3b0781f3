#pragma once
// A developer's frame-time readout: the frame time smoothed over about ten frames, as "20.0 ms (50 fps)", in the
// label it is given or, when none is, in one of its own across the middle of the screen.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace ui {

class FPSDisplay final : public engine::Component {
public:
    FPSDisplay() : Component(engine::kUpdatePhase) {}

    float deltaTime = 0.0f;               // smoothed frame time, seconds
    engine::Handle<engine::Label> label;  // where the text goes; made on the object when none is given

    // One frame of `frameSeconds`: the smoothing step, then the label.
    void Step(float frameSeconds);
    // The readout for a smoothed frame time.
    static std::string Text(float deltaTime);

    void Start() override;
    void Update() override;

private:
    void PlaceLabel();
};

}  // namespace ui
