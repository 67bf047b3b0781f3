#pragma once
// The GPU as the renderer sees it: textures, meshes, and a frame of 3D views with the 2D interface on top.
// One implementation draws with OpenGL ES 3.0; nothing outside platform/ sees GL.

#include <memory>
#include <span>
#include <vector>

#include "platform/gpu/gpu_types.h"

namespace platform {

class Gpu {
public:
    virtual ~Gpu() = default;

    // Rows from the top, 4 bytes a pixel, straight alpha.
    virtual GpuTexture CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, GpuFilter filter) = 0;
    virtual void UpdateTexture(GpuTexture texture, int x, int y, int width, int height,
                               std::span<const std::uint8_t> rgba) = 0;
    // A texture that a view can be drawn into (GpuView::target) and the interface then shows like any other; its
    // rows run from the bottom, as a drawn frame's do. Released with ReleaseTexture.
    virtual GpuTexture CreateRenderTarget(int width, int height) = 0;
    virtual void ReleaseTexture(GpuTexture texture) = 0;
    virtual glm::ivec2 TextureSize(GpuTexture texture) const = 0;

    virtual GpuMesh UploadMesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) = 0;
    virtual void ReleaseMesh(GpuMesh mesh) = 0;

    // Shadow map size and multisampling; takes effect at the next frame.
    virtual void SetQuality(const GpuQuality& quality) = 0;

    virtual void BeginFrame(glm::ivec2 drawableSize) = 0;
    // Into the frame, or into the view's target texture, which is ready for the interface when this returns.
    virtual void DrawView(const GpuView& view) = 0;
    // Over everything drawn so far, in one pass: a draw call for each batch, in order.
    virtual void DrawUi(std::span<const UiVertexData> vertices, std::span<const std::uint32_t> indices,
                        std::span<const UiBatchData> batches) = 0;
    // Resolves the frame into the window's back buffer (the window swaps).
    virtual void EndFrame() = 0;

    // The last finished frame, rows from the top, RGBA.
    virtual void ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) = 0;
    virtual const GpuFrameStats& LastFrameStats() const = 0;
};

// The OpenGL ES 3.0 backend; needs the window's context current. Throws std::runtime_error when a shader fails.
std::unique_ptr<Gpu> CreateGlesGpu();

// Writes RGBA rows (from the top) to a PNG file; false with a logged reason when it can't.
bool SavePng(const char* path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace platform
