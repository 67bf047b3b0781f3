#pragma once
// Casts a ray from its camera through the finger into the scene each time a finger goes down, and does nothing
// with what it hits: a stand-in a developer fills in.

#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace ui {

class Dud final : public engine::Component {
public:
    Dud() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Camera> camera;  // its own object's camera when not given
    bool lastHit = false;                   // whether the last cast hit anything

    void Update() override;
};

}  // namespace ui
