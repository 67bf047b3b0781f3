/*
 * Copies the renderer's current vertices and indices into a mesh of its own and hands that to the
 * collider.
 */
#include "ui/diagnostics/testtererer.h"

#include <memory>

#include "engine/base/log.h"

namespace ui {

void Testtererer::UpdateCollider() {
    engine::MeshRenderer* renderer = meshRenderer.TryGet();
    engine::MeshCollider* shape = collider.TryGet();
    // Checked before the collider is touched, so a call that can't succeed leaves its old shape in
    // place.
    if (renderer == nullptr || shape == nullptr || !renderer->mesh) {
        engine::LogWarning("Testtererer: no mesh or no collider to give it to");
        return;
    }
    auto baked = std::make_shared<engine::Mesh>(renderer->mesh->Name() + " (baked)");
    baked->vertices = renderer->mesh->vertices;
    baked->indices = renderer->mesh->indices;
    baked->Changed();
    shape->mesh = nullptr;
    shape->mesh = std::move(baked);
}

}  // namespace ui
