/*
 * Lists the renderer while it is enabled and gives its mesh's box in world space, or a
 * default-built box without a mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_registry.h"
#include "engine/scene/object.h"

namespace engine {

void MeshRenderer::OnEnable() { RenderRegistry::Get().Add(*this); }
void MeshRenderer::OnDisable() { RenderRegistry::Get().Remove(*this); }

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    return mesh->LocalBounds().Transformed(Owner().WorldMatrix());
}

}  // namespace engine
