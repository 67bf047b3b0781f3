#pragma once
// Ray casts against the shown colliders, and the trigger check that raises their overlap events.
// Layer masks work as the cameras' do: bit n stands for layer n.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/ray.h"

namespace engine {

class Camera;
class Collider;
class Engine;
class Object;

struct RayHit {
    Handle<Object> object;
    Handle<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray; triggers only when `hitTriggers`.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, std::uint32_t layerMask = ~0u,
                                         bool hitTriggers = false);
    // The nearest hit under a screen pixel (y down) of the camera: what a finger touches in 3D.
    static std::optional<RayHit> RaycastFromScreen(const Camera& camera, glm::vec2 screen,
                                                   float maxDistance = kUnlimited, std::uint32_t layerMask = ~0u);
    // Compares every trigger with every collider and raises enter, stay and exit on both sides.
    static void UpdateTriggers();
    // Runs UpdateTriggers once a frame, after the late pass; returns the hook's id.
    static int Install(Engine& engine);

    // The enlisted colliders (shown and enabled).
    static std::vector<Collider*>& Colliders();
};

}  // namespace engine
