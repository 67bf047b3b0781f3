#pragma once
// A flip-book on a mesh: shows the materials of its list one after the other, `timeBetweenFrames` apart, on
// game time. Needs at least one material.

#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace ui {

class FrameLooper final : public engine::Component {
public:
    FrameLooper() : Component(engine::kUpdatePhase) {}

    float timeBetweenFrames = 0.1f;
    engine::Handle<engine::MeshRenderer> mesh;
    std::vector<std::shared_ptr<const engine::Material>> matList;
    int currentLooper = 0;
    float tempTime = 0.0f;

    void OnEnable() override;
    void Update() override;

private:
    void ShowCurrent();
};

}  // namespace ui
