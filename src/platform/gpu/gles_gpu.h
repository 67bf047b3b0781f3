#pragma once
// The OpenGL ES 3.0 backend of Gpu: instanced meshes with a shadow pass, a sky gradient, blended world quads and
// the 2D interface, drawn into a multisampled target that is resolved at the end of the frame.

#include <unordered_map>
#include <vector>

#include "platform/gpu/gl_program.h"
#include "platform/gpu/gl_targets.h"
#include "platform/gpu/gpu.h"

namespace platform {

class GlesGpu final : public Gpu {
public:
    GlesGpu();
    ~GlesGpu() override;

    GpuTexture CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, GpuFilter filter) override;
    void UpdateTexture(GpuTexture texture, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba) override;
    GpuTexture CreateRenderTarget(int width, int height) override;
    void ReleaseTexture(GpuTexture texture) override;
    glm::ivec2 TextureSize(GpuTexture texture) const override;
    GpuMesh UploadMesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) override;
    void ReleaseMesh(GpuMesh mesh) override;
    void SetQuality(const GpuQuality& quality) override { quality_ = quality; }
    void BeginFrame(glm::ivec2 drawableSize) override;
    void DrawView(const GpuView& view) override;
    void DrawUi(std::span<const UiVertexData> vertices, std::span<const std::uint32_t> indices,
                std::span<const UiBatchData> batches) override;
    void EndFrame() override;
    void ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) override;
    const GpuFrameStats& LastFrameStats() const override { return lastStats_; }

private:
    struct Texture {
        GLuint id = 0;
        glm::ivec2 size{0};
        // A render target draws into `drawFbo` (multisampled when `samples` > 1) and resolves into `readFbo`,
        // which holds the texture itself.
        GLuint drawFbo = 0, readFbo = 0, color = 0, depth = 0;
        int samples = 0;
    };
    struct Mesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };

    void DrawShadowPass(const GpuView& view);
    void DrawItems(const GpuView& view, bool transparent);
    void DrawQuads(const GpuView& view);
    void PointInstances(std::uint32_t firstInstance);
    static void DeleteTexture(Texture& texture);
    GLuint TextureOrWhite(GpuTexture texture) const;
    void CountDraw(std::int64_t triangles, bool shadow = false);

    GlProgram meshProgram_, shadowProgram_, skyProgram_, quadProgram_, uiProgram_;
    GlTargets targets_;
    GpuQuality quality_;
    std::unordered_map<GpuTexture, Texture> textures_;
    std::unordered_map<GpuMesh, Mesh> meshes_;
    GpuTexture nextTexture_ = 1;
    GpuMesh nextMesh_ = 1;
    GLuint white_ = 0;
    GLuint instanceBuffer_ = 0;
    GLuint quadVao_ = 0, quadVertices_ = 0, quadIndices_ = 0;
    GLuint uiVao_ = 0, uiVertices_ = 0, uiIndices_ = 0;
    GLuint emptyVao_ = 0;
    glm::ivec2 frameSize_{0};
    GpuFrameStats stats_;
    GpuFrameStats lastStats_;
};

}  // namespace platform
