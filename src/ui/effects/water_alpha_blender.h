#pragma once
// Cross-fades two renderers through a cycle of materials (water that seems to flow): one renderer fades out
// while the other rises, then the faded one takes the next material of the cycle. Each renderer fades a copy of
// the material it holds, so the list's materials keep their settings. Needs at least two materials.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace ui {

class WaterAlphaBlender final : public engine::Component {
public:
    WaterAlphaBlender() : Component(engine::kUpdatePhase) {}

    engine::Handle<engine::MeshRenderer> mr1;
    engine::Handle<engine::MeshRenderer> mr2;
    std::vector<std::shared_ptr<engine::Material>> matList;
    float speed = 0.5f;  // alpha a second
    glm::vec4 superClear{1.0f, 1.0f, 1.0f, 0.0f};
    bool alphaToggler = true;  // true while mr1 fades out
    int loopIndex = 0;

    // Advances the cycle: the renderer that faded out takes the next material and rises.
    void MasterSwitch();

    void OnEnable() override;
    void Update() override;

private:
    bool Usable() const;
    void Show(engine::MeshRenderer& renderer, std::size_t material, std::shared_ptr<engine::Material>& own);

    std::shared_ptr<engine::Material> mr1Material;
    std::shared_ptr<engine::Material> mr2Material;
};

}  // namespace ui
