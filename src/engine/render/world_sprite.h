#pragma once
// A picture standing in the scene: facing the camera, or lying flat in its object's x-z plane (a marker on the
// ground). Batched with the other flat things of its texture.

#include <glm/glm.hpp>

#include "engine/render/sprite.h"
#include "engine/render/world_quads.h"
#include "engine/scene/component.h"

namespace engine {

class WorldSprite final : public CloneableComponent<WorldSprite, Component>, public WorldQuadSource {
public:
    Sprite sprite;          // empty texture: a plain quad
    glm::vec2 size{1.0f};   // metres, before the object's scale
    glm::vec2 pivot{0.5f};  // the share of the quad at the object's origin
    glm::vec4 color{1.0f};  // sRGB with alpha
    bool faceCamera = true;
    // Above 0: the picture repeats along the width every this many metres (before the object's scale), the
    // last one cut short, as the chevrons of a line do; 0 stretches one picture over the whole.
    float tileLength = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void EmitQuads(WorldQuads& quads, const Camera& camera) const override;
    std::uint32_t QuadLayer() const override;
};

// A flat ring lying in its object's x-z plane, filled clockwise (seen from above) from `startDegrees`, for
// progress and selection marks on the ground.
class WorldRing final : public CloneableComponent<WorldRing, Component>, public WorldQuadSource {
public:
    float innerRadius = 0.8f;
    float outerRadius = 1.0f;
    float fill = 1.0f;  // 0-1
    float startDegrees = 0.0f;
    int segments = 48;  // for the whole circle
    glm::vec4 color{1.0f};

    void OnEnable() override;
    void OnDisable() override;
    void EmitQuads(WorldQuads& quads, const Camera& camera) const override;
    std::uint32_t QuadLayer() const override;
};

}  // namespace engine
