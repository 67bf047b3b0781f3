/*
 * Appends flat shapes to shared vertex and index lists, and counts their indices on the last run.
 * UseTexture chooses that run, so it has to be called before the shapes that use its texture.
 */
#include "engine/render/world_quads.h"

namespace engine {

void WorldQuads::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

void WorldQuads::UseTexture(TextureId texture) {
    if (!runs.empty() && runs.back().texture == texture.value) return;
    runs.push_back({texture.value, std::uint32_t(indices.size()), 0});
}

void WorldQuads::AddQuad(const glm::vec3 (&corners)[4], const glm::vec4& uv, std::uint32_t color) {
    // The count is added to runs.back(), which needs a run to exist; an untextured one is opened
    // here.
    if (runs.empty()) UseTexture({});
    const auto base = std::uint32_t(vertices.size());
    vertices.push_back({corners[0], {uv.x, uv.y}, color});
    vertices.push_back({corners[1], {uv.z, uv.y}, color});
    vertices.push_back({corners[2], {uv.z, uv.w}, color});
    vertices.push_back({corners[3], {uv.x, uv.w}, color});
    // With 8 vertices already listed, this adds the triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    runs.back().indexCount += 6;
}

void WorldQuads::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, std::uint32_t color) {
    if (runs.empty()) UseTexture({});
    const auto base = std::uint32_t(vertices.size());
    vertices.push_back({a, {0.5f, 0.5f}, color});
    vertices.push_back({b, {0.5f, 0.5f}, color});
    vertices.push_back({c, {0.5f, 0.5f}, color});
    for (std::uint32_t i : {0u, 1u, 2u}) indices.push_back(base + i);
    runs.back().indexCount += 3;
}

}  // namespace engine
