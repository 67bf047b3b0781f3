#pragma once
// The flat things of the scene (sprites, rings, particles) write their quads here each frame; quads of one
// texture that follow each other share a draw call. The lists keep their capacity from frame to frame.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture_store.h"
#include "platform/gpu/gpu_types.h"

namespace engine {

class Camera;

class WorldQuads {
public:
    void Clear();
    // Starts (or continues) a run of this texture.
    void UseTexture(TextureId texture);
    // Four corners in order around the quad.
    void AddQuad(const glm::vec3 (&corners)[4], const glm::vec4& uv, std::uint32_t color);
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, std::uint32_t color);

    std::vector<platform::WorldQuadVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<platform::WorldQuadRun> runs;
};

// Something that draws flat quads; listed while it is shown.
class WorldQuadSource {
public:
    virtual void EmitQuads(WorldQuads& quads, const Camera& camera) const = 0;
    virtual std::uint32_t QuadLayer() const = 0;

protected:
    ~WorldQuadSource() = default;
};

}  // namespace engine
