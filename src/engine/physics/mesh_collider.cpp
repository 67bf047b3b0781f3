/*
 * Casts rays against the triangles of a mesh. Intersect moves the ray into the mesh's space
 * instead of moving the vertices into the world, keeps the nearest triangle hit, and converts
 * distance and normal back. WorldBounds supplies the box that the trigger check compares, and is
 * empty without a mesh.
 */
#include "engine/physics/mesh_collider.h"

#include <limits>

#include "engine/scene/object.h"

namespace engine {

std::optional<ShapeHit> MeshCollider::Intersect(const Ray& ray, float maxDistance) const {
    if (!mesh || mesh->indices.empty()) return std::nullopt;
    const glm::mat4& world = Owner().WorldMatrix();
    if (WorldBounds().Empty()) return std::nullopt;
    const glm::mat4 inverse = glm::inverse(world);
    const glm::vec3 origin(inverse * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 direction(inverse * glm::vec4(ray.direction, 0.0f));
    const float scale = glm::length(direction);
    if (scale < 1e-12f) return std::nullopt;
    const glm::vec3 unit = direction / scale;
    // The limit is scaled like the ray so that it can be compared with t; an infinite limit stays
    // infinite.
    const float localMax = maxDistance * scale;
    float nearest = std::numeric_limits<float>::infinity();
    glm::vec3 nearestNormal(0.0f);
    const auto& v = mesh->vertices;
    const auto& idx = mesh->indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
        const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Both sides of a triangle count: a finger on a roof seen from below still touches it.
        const glm::vec3 ab = b - a, ac = c - a, p = glm::cross(unit, ac);
        const float det = glm::dot(ab, p);
        // Near zero, the ray runs parallel to the triangle or the triangle has no area, and the
        // divisions by det would break down.
        if (std::abs(det) < 1e-12f) continue;
        const glm::vec3 s = origin - a;
        const float u = glm::dot(s, p) / det;
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, ab);
        const float w = glm::dot(unit, q) / det;
        // u and w weigh the corners b and c, and a gets the rest: 0.3 and 0.8 sum to 1.1, which
        // lies outside the triangle.
        if (w < 0.0f || u + w > 1.0f) continue;
        const float t = glm::dot(ac, q) / det;
        if (t >= 0.0f && t < nearest && t <= localMax) {
            nearest = t;
            nearestNormal = glm::cross(ab, ac);
        }
    }
    if (!std::isfinite(nearest)) return std::nullopt;
    // The inverse transpose keeps the normal perpendicular to the surface under uneven scaling.
    // The flip below then makes it face the ray, whichever side was hit.
    glm::vec3 normal = glm::normalize(glm::vec3(glm::transpose(inverse) * glm::vec4(nearestNormal, 0.0f)));
    if (glm::dot(normal, ray.direction) > 0.0f) normal = -normal;
    return ShapeHit{nearest / scale, normal};
}

Bounds MeshCollider::WorldBounds() const {
    if (!mesh) return {};
    return mesh->LocalBounds().Transformed(Owner().WorldMatrix());
}

}  // namespace engine
