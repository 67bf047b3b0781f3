#pragma once
// The triangles of a mesh as a collider, in its object's space. Rays test the box around it first.

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const Mesh> shape) : mesh(std::move(shape)) {}

    std::shared_ptr<const Mesh> mesh;

    std::optional<ShapeHit> Intersect(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshCollider>(*this); }
};

}  // namespace engine
