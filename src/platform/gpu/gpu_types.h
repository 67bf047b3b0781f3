#pragma once
// The records the renderer hands the GPU backend: vertices, instances, and one prepared camera view.
// Colours are 8-bit sRGB with straight alpha (r in the low byte); the backend lights in linear space.

#include <array>
#include <cstdint>
#include <span>

#include <glm/glm.hpp>

namespace platform {

using GpuTexture = std::uint32_t;  // 0: none
using GpuMesh = std::uint32_t;     // 0: none

enum class GpuFilter : std::uint8_t { Linear, LinearMipmapped, Nearest };

// A vertex of a lit mesh. `unlit` 1 draws the colour as it is (lit windows, fire), untouched by sun and shadow.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    std::uint32_t color;
    float unlit;
};

// One copy of a mesh: its placement and a tint multiplied with the vertex colours.
struct GpuInstance {
    glm::mat4 model;
    glm::vec4 tint;
};

// A run of instances of one mesh drawn in one call.
struct GpuDrawItem {
    GpuMesh mesh = 0;
    GpuTexture texture = 0;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    bool transparent = false;
};

// A vertex of the flat things in the scene: sprites, rings, particles. Drawn unlit, fogged, blended.
struct WorldQuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::uint32_t color;
};

struct WorldQuadRun {
    GpuTexture texture = 0;  // 0: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Textures one interface draw can read at once; GLES 3 guarantees 16 fragment units, and the other passes use
// the first two.
inline constexpr int kUiBatchTextures = 8;

// How an interface vertex reads its texture (UiVertexData::flags).
inline constexpr std::uint8_t kUiGlyph = 1;  // coverage in the red channel
inline constexpr std::uint8_t kUiPlain = 2;  // no texture: the vertex colour alone

// A 2D interface vertex, in the drawable's pixels with y down. Each vertex carries which of its batch's textures
// it reads, how, and the rectangle it is clipped to, so one draw can span runs of different textures and clips.
struct UiVertexData {
    glm::vec2 position;
    glm::vec2 uv;
    std::uint32_t color;
    std::uint8_t texture = 0;  // slot in the batch's textures
    std::uint8_t flags = 0;
    std::uint16_t unused = 0;
    glm::i16vec4 clip{0, 0, 0, 0};  // left, top, right, bottom edges in pixels; outside is not drawn
};

// One draw call: a range of indices and the textures its vertices pick from.
struct UiBatchData {
    std::array<GpuTexture, kUiBatchTextures> textures{};
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

enum class GpuClear : std::uint8_t { Color, SkyGradient, DepthOnly, Nothing };

// Everything needed to draw one camera's view, its shadow pass included.
struct GpuView {
    GpuTexture target = 0;            // a render target to draw into; 0: the frame
    glm::ivec4 viewport{0, 0, 0, 0};  // pixels from the top left of what is drawn into: x, y, width, height
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};

    GpuClear clear = GpuClear::Color;
    glm::vec3 clearColor{0.75f};  // sRGB
    glm::vec3 skyTop{0.75f};      // sRGB
    glm::vec3 skyBottom{0.75f};

    // Light in linear units, intensities applied: sun colour x strength, ambient sky and ground x strength.
    glm::vec3 toSun{0.0f, 1.0f, 0.0f};
    glm::vec3 sunColor{1.0f};
    glm::vec3 skyAmbient{0.3f};
    glm::vec3 groundAmbient{0.3f};

    bool fog = false;
    glm::vec3 fogColor{0.75f};  // sRGB
    float fogNear = 100.0f;
    float fogFar = 300.0f;

    bool shadows = false;
    glm::mat4 shadowViewProjection{1.0f};
    float shadowFilterTexels = 1.6f;
    float shadowNormalBias = 0.1f;  // metres along the surface normal

    std::span<const GpuInstance> instances;
    std::span<const GpuDrawItem> items;        // the view's visible items
    std::span<const GpuDrawItem> shadowItems;  // what casts into the shadow map (same instances)

    std::span<const WorldQuadVertex> quadVertices;
    std::span<const std::uint32_t> quadIndices;
    std::span<const WorldQuadRun> quadRuns;
};

struct GpuQuality {
    int shadowMapSize = 2048;  // 0: no shadows
    int samples = 4;           // multisampling; 0 or 1: none
};

struct GpuFrameStats {
    int drawCalls = 0;  // shadow passes included
    int shadowDrawCalls = 0;
    std::int64_t triangles = 0;
};

}  // namespace platform
