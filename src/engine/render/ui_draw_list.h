#pragma once
// What the widgets hand the renderer each frame: indexed, tinted, textured triangles in the drawable's
// pixels (y down), in painter's order, each run with its texture and clip rectangle.
//
// The widget layer fills it; the GPU backend draws it in one pass over the 3D views. A run is not a draw call:
// runs of different textures, shading and clips share one draw until it needs more textures than the backend
// binds at once, so a run costs little, but each vertex must belong to the one run whose indices name it.
// Reusing one list from frame to frame (Clear keeps the capacity) keeps an idle frame free of allocations.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/texture_store.h"

namespace engine {

struct UiVertex {
    glm::vec2 position;  // pixels, y down
    glm::vec2 uv;
    std::uint32_t color;  // RGBA8 (r in the low byte), straight alpha, multiplied with the texture
};

// How a run's texture is read.
enum class UiShading : std::uint8_t {
    Textured,  // colour = texture x vertex colour
    Glyph,     // coverage in the texture's red channel: colour = vertex colour, alpha x coverage
};

struct UiDrawRun {
    TextureId texture;  // empty: plain colour
    UiShading shading = UiShading::Textured;
    glm::ivec4 clip{0, 0, 0, 0};  // x, y, width, height in pixels; width 0 means no clipping
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class UiDrawList {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawRun> runs;
};

}  // namespace engine
