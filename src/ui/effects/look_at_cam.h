#pragma once
// Turns its object towards the castle camera's position, upright (world up): a marker that turns to follow
// the viewer round the city. The camera is taken at start.

#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace ui {

class LookAtCam final : public engine::Component {
public:
    LookAtCam() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Camera> cam;

    void Start() override;
    void Update() override;
};

}  // namespace ui
