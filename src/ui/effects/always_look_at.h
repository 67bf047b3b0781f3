#pragma once
// Keeps its object square to the screen: it faces the viewer with the camera's own up, so a sign or label in
// the city reads flat at any angle of the view. The camera is the castle camera, taken at start.

#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace ui {

class AlwaysLookAt final : public engine::Component {
public:
    AlwaysLookAt() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::Camera> cameraToLookAt;

    void Start() override;
    void Update() override;
};

}  // namespace ui
