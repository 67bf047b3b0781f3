/*
 * Emits sprites and ring segments as world-space quads. Both components are in the render registry
 * from OnEnable to OnDisable, and their geometry is computed anew from the owner's world matrix at
 * each EmitQuads. Each one selects its texture before adding quads, so neighbours with the same
 * texture extend one run.
 */
#include "engine/render/world_sprite.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/scene/object.h"

namespace engine {

void WorldSprite::OnEnable() { RenderRegistry::Get().Add(static_cast<WorldQuadSource&>(*this)); }
void WorldSprite::OnDisable() { RenderRegistry::Get().Remove(static_cast<WorldQuadSource&>(*this)); }
std::uint32_t WorldSprite::QuadLayer() const { return std::uint32_t(Owner().Layer()); }

void WorldSprite::EmitQuads(WorldQuads& quads, const Camera& camera) const {
    const Object& owner = Owner();
    const glm::mat4& world = owner.WorldMatrix();
    const glm::vec3 origin(world[3]);
    glm::vec3 right, up;
    if (faceCamera) {
        const glm::mat4 view = camera.ViewMatrix();
        // The rows of the view's rotation are the camera's axes in world space. They carry no
        // object scale, so the lengths of the world matrix's columns put it back; the object's own
        // rotation is left out.
        right = glm::vec3(glm::row(view, 0)) * glm::length(glm::vec3(world[0]));
        up = glm::vec3(glm::row(view, 1)) * glm::length(glm::vec3(world[1]));
    } else {
        right = glm::vec3(world[0]);
        up = -glm::vec3(world[2]);  // the picture's top points away from the viewer of a map
    }
    right *= size.x;
    up *= size.y;
    // The origin sits at the pivot's share of the quad: a pivot of 0.5, 0 centres it on the bottom
    // edge.
    const glm::vec3 corner = origin - right * pivot.x - up * pivot.y;
    const std::uint32_t packed = PackColor(color);
    quads.UseTexture(sprite.texture);
    if (tileLength <= 0.0f || size.x <= tileLength) {
        const glm::vec3 corners[4] = {corner, corner + right, corner + right + up, corner + up};
        // The first corner is the bottom left while uv.y is the top, so the two v values are
        // passed swapped.
        quads.AddQuad(corners, {sprite.uv.x, sprite.uv.w, sprite.uv.z, sprite.uv.y}, packed);
        return;
    }
    constexpr int kMostTiles = 1024;  // a line across the whole kingdom, and no more
    const float share = tileLength / size.x;
    // The small subtraction keeps rounding noise from adding a sliver: a ratio of 3.00001 still
    // gives 3 tiles.
    const int tiles = std::min(kMostTiles, int(std::ceil(size.x / tileLength - 1e-4f)));
    for (int i = 0; i < tiles; ++i) {
        const float from = float(i) * share, to = std::min(1.0f, float(i + 1) * share);
        // The last tile is cut in u as well, so the picture is not squeezed. With size.x 2.5 and
        // tileLength 1, share is 0.4 and the third tile runs from 0.8 to 1.0, showing half the
        // picture's width.
        const float u1 = sprite.uv.x + (sprite.uv.z - sprite.uv.x) * ((to - from) / share);
        const glm::vec3 corners[4] = {corner + right * from, corner + right * to, corner + right * to + up,
                                      corner + right * from + up};
        quads.AddQuad(corners, {sprite.uv.x, sprite.uv.w, u1, sprite.uv.y}, packed);
    }
}

void WorldRing::OnEnable() { RenderRegistry::Get().Add(static_cast<WorldQuadSource&>(*this)); }
void WorldRing::OnDisable() { RenderRegistry::Get().Remove(static_cast<WorldQuadSource&>(*this)); }
std::uint32_t WorldRing::QuadLayer() const { return std::uint32_t(Owner().Layer()); }

void WorldRing::EmitQuads(WorldQuads& quads, const Camera&) const {
    const float share = glm::clamp(fill, 0.0f, 1.0f);
    // Rounded up, then the filled arc is split evenly, so it ends exactly at the fill: 10 segments
    // at 0.25 give 3 quads of 30 degrees each. An empty ring returns before it touches the runs.
    const int steps = int(std::ceil(std::max(segments, 3) * share));
    if (steps == 0) return;
    const glm::mat4& world = Owner().WorldMatrix();
    const auto at = [&](float radius, float degrees) {
        const float a = glm::radians(degrees);
        // Zero degrees points along the object's -z and 90 along its +x.
        return glm::vec3(world * glm::vec4(radius * std::sin(a), 0.0f, -radius * std::cos(a), 1.0f));
    };
    const std::uint32_t packed = PackColor(color);
    quads.UseTexture({});
    for (int i = 0; i < steps; ++i) {
        const float a0 = startDegrees + 360.0f * share * float(i) / steps;
        const float a1 = startDegrees + 360.0f * share * float(i + 1) / steps;
        const glm::vec3 corners[4] = {at(innerRadius, a0), at(outerRadius, a0), at(outerRadius, a1),
                                      at(innerRadius, a1)};
        quads.AddQuad(corners, {0.5f, 0.5f, 0.5f, 0.5f}, packed);
    }
}

}  // namespace engine
