#pragma once
// Draws the shown cameras in order, each with its shadow pass, then the 2D interface over them, once a frame at
// the engine's draw hook. Renderers of one mesh and material become one instanced draw; what lies outside a
// view (or the shadow map) is skipped. Every list is kept between frames, so an idle frame allocates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_quality.h"
#include "engine/render/scene_light.h"
#include "engine/render/ui_pass.h"
#include "engine/render/world_quads.h"
#include "platform/gpu/gpu_types.h"

namespace platform {
class Gpu;
}

namespace engine {

class Camera;
class Engine;
class UiDrawList;

struct RenderStats {
    int drawCalls = 0;  // shadows included
    int shadowDrawCalls = 0;
    int visibleRenderers = 0;
    int culledRenderers = 0;
    std::int64_t triangles = 0;
    double prepareMilliseconds = 0.0;  // the renderer's own work (culling, batching, quads), the GPU driver aside
};

class Renderer {
public:
    explicit Renderer(platform::Gpu& gpu);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws at the engine's draw hook until this renderer goes, at the size last given. The engine must outlive
    // the renderer.
    void AttachTo(Engine& engine);
    // Every shown camera takes the size now, without waiting for a frame to be drawn.
    void SetDrawableSize(glm::ivec2 size);

    void SetQuality(RenderQuality quality);
    RenderQuality Quality() const { return quality_; }
    SceneLight& Light() { return light_; }
    // The interface drawn over the 3D views; null: none.
    void SetInterface(const UiDrawList* list) { interface_ = list; }

    // Draws one frame at the given drawable size, which the shown cameras keep.
    void DrawFrame(glm::ivec2 drawableSize);
    // Counts of the last frame (the GPU's draw calls included).
    RenderStats Stats() const;

    platform::Gpu& Gpu() { return gpu_; }
    const std::shared_ptr<Mesh::Residency>& Residency() const { return residency_; }

private:
    struct Candidate {
        const void* mesh;
        const void* material;
        std::uint32_t renderer;
    };
    void DrawCamera(Camera& camera);
    void Collect(const Camera& camera, const glm::mat4& viewProjection, const glm::mat4& shadowMatrix, bool shadows);
    void Batch(std::vector<Candidate>& candidates, std::vector<platform::GpuDrawItem>& items);
    glm::mat4 ShadowMatrix(const Camera& camera) const;

    platform::Gpu& gpu_;
    std::shared_ptr<Mesh::Residency> residency_;
    RenderQuality quality_ = RenderQuality::High;
    SceneLight light_;
    const UiDrawList* interface_ = nullptr;
    UiPass uiPass_;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    glm::ivec2 drawableSize_{720, 1280};

    std::vector<Camera*> cameras_;
    std::vector<Candidate> visible_;
    std::vector<Candidate> casters_;
    std::vector<platform::GpuInstance> instances_;
    std::vector<platform::GpuDrawItem> items_;
    std::vector<platform::GpuDrawItem> shadowItems_;
    WorldQuads quads_;
    RenderStats stats_;
};

}  // namespace engine
