#pragma once
// Shows a mesh with a material at its object's placement. Only shown renderers are listed for drawing, so a
// hidden one costs nothing per frame. Renderers that share mesh and material are drawn in one instanced call.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer final : public CloneableComponent<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<const Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const Material> material;  // null: the default white material
    glm::vec4 tint{1.0f};                      // multiplied per renderer, without breaking the batch
    bool castShadows = true;

    // The world box of what it shows, for culling.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
