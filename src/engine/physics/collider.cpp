/*
 * Keeps the list of enabled colliders up to date and answers rays against boxes. Enabling and
 * disabling edit the list that Physics walks for ray casts and trigger checks. A box is tested in
 * its own space, where it is axis-aligned: Intersect carries the ray in, RayBox finds the hit, and
 * distance and normal are carried back out.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace engine {

void Collider::OnEnable() {
    auto& colliders = Physics::Colliders();
    if (std::find(colliders.begin(), colliders.end(), this) == colliders.end()) colliders.push_back(this);
}

void Collider::OnDisable() { std::erase(Physics::Colliders(), this); }

namespace {
// The slab test of a ray against a box, in the box's space.
std::optional<ShapeHit> RayBox(const Ray& ray, const glm::vec3& low, const glm::vec3& high) {
    // The ray is inside the box from its latest entry to its earliest exit over the axes: entries
    // at 2 and 3 with exits at 5 and 4 leave the stretch 3 to 4. Once entry passes exit, the ray
    // misses.
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    int axisIn = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this pair of faces cannot be divided by d. It misses if it starts
        // outside them; otherwise the axis sets no limit.
        if (std::abs(d) < 1e-12f) {
            if (o < low[axis] || o > high[axis]) return std::nullopt;
            continue;
        }
        float t0 = (low[axis] - o) / d, t1 = (high[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axisIn = axis;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    if (leave < 0.0f) return std::nullopt;
    glm::vec3 normal(0.0f);
    // A ray that starts inside the box has a negative entry, and reports distance 0 with a zero
    // normal.
    if (enter >= 0.0f) normal[axisIn] = ray.direction[axisIn] > 0.0f ? -1.0f : 1.0f;
    return ShapeHit{std::max(enter, 0.0f), normal};
}
}  // namespace

std::optional<ShapeHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    const glm::mat4& world = Owner().WorldMatrix();
    const glm::mat4 inverse = glm::inverse(world);
    // In the box's space the ray's length is scaled: distances go back through the world matrix.
    const Ray local{glm::vec3(inverse * glm::vec4(ray.origin, 1.0f)),
                    glm::vec3(inverse * glm::vec4(ray.direction, 0.0f))};
    const float scale = glm::length(local.direction);
    if (scale < 1e-12f) return std::nullopt;
    const Ray unit{local.origin, local.direction / scale};
    const auto hit = RayBox(unit, center - size * 0.5f, center + size * 0.5f);
    if (!hit) return std::nullopt;
    // This is a world distance provided `ray.direction` has unit length. In an object scaled by 2,
    // scale is 0.5, so 3 local units become 6.
    const float distance = hit->distance / scale;
    if (distance > maxDistance) return std::nullopt;
    const glm::vec3 normal = glm::normalize(glm::vec3(glm::transpose(inverse) * glm::vec4(hit->normal, 0.0f)) + 1e-20f);
    return ShapeHit{distance, normal};
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{center - size * 0.5f, center + size * 0.5f}.Transformed(Owner().WorldMatrix());
}

}  // namespace engine
