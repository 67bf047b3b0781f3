#pragma once
// Gives a collider the shape its animated mesh shows now: a copy of the renderer's current mesh, so that later
// changes to the shown mesh leave the collider's shape as it was when asked.

#include "engine/base/handle.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace ui {

class Testtererer final : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Handle<engine::MeshCollider> collider;

    void UpdateCollider();
};

}  // namespace ui
