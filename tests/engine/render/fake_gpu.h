/*
 * Implements the GPU interface without a device: resource calls hand out small running handles,
 * and DrawView records what a test may want to compare. BeginFrame empties the recorded views, so
 * they describe the latest frame, while sizes, uploads and releases add up over the object's life.
 * Drawing of the interface is ignored, and ReadPixels leaves its arguments as they were.
 */
#pragma once
// A GPU that draws nothing and remembers what it was asked to draw, for the tests of the renderer's choices.

#include <vector>

#include "platform/gpu/gpu.h"

namespace testing_gpu {

class FakeGpu final : public platform::Gpu {
public:
    // Holds its own copies of both item lists, so a view can be read after DrawView has returned.
    // Of instances and quad indices just the counts are kept. DrawView fills the fields by
    // position, so their order here must match the order there.
    struct View {
        platform::GpuTexture target = 0;
        std::vector<platform::GpuDrawItem> items, shadowItems;
        std::size_t instances = 0, quadIndices = 0;
        glm::ivec4 viewport{0};
        platform::GpuClear clear = platform::GpuClear::Color;
        glm::vec2 fog{0.0f};
    };

    platform::GpuTexture CreateTexture(int w, int h, std::span<const std::uint8_t>, platform::GpuFilter) override {
        sizes.push_back({w, h});
        // The handle is the 1-based place in sizes, counted across textures and render targets
        // together. The first is 1, which leaves 0 free for views that go to the screen.
        return platform::GpuTexture(sizes.size());
    }
    platform::GpuTexture CreateRenderTarget(int w, int h) override {
        sizes.push_back({w, h});
        return platform::GpuTexture(sizes.size());
    }
    void UpdateTexture(platform::GpuTexture, int, int, int, int, std::span<const std::uint8_t>) override {}
    void ReleaseTexture(platform::GpuTexture) override {}
    glm::ivec2 TextureSize(platform::GpuTexture t) const override {
        // Handle 3 reads sizes[2]; 0 or a handle not yet given out yields 0 by 0. A released
        // texture still reports its size, since releasing removes nothing.
        return t > 0 && t <= sizes.size() ? sizes[t - 1] : glm::ivec2(0);
    }
    platform::GpuMesh UploadMesh(std::span<const platform::MeshVertex>, std::span<const std::uint32_t>) override {
        // Incremented before it is returned, so the first mesh gets handle 1 and the last handle
        // equals the number of uploads.
        return ++uploads;
    }
    void ReleaseMesh(platform::GpuMesh) override { ++releases; }
    void SetQuality(const platform::GpuQuality& q) override { quality = q; }
    // Ends the life of the View objects of the previous frame, and with them any reference a test
    // still holds.
    void BeginFrame(glm::ivec2) override { views.clear(); }
    void DrawView(const platform::GpuView& view) override {
        views.push_back({view.target,
                         {view.items.begin(), view.items.end()},
                         {view.shadowItems.begin(), view.shadowItems.end()},
                         view.instances.size(),
                         view.quadIndices.size(),
                         view.viewport,
                         view.clear,
                         {view.fogNear, view.fogFar}});
    }
    void DrawUi(std::span<const platform::UiVertexData>, std::span<const std::uint32_t>,
                std::span<const platform::UiBatchData>) override {}
    void EndFrame() override {}
    void ReadPixels(std::vector<std::uint8_t>&, glm::ivec2&) override {}
    const platform::GpuFrameStats& LastFrameStats() const override { return stats; }

    std::vector<glm::ivec2> sizes;
    std::vector<View> views;
    platform::GpuQuality quality;
    platform::GpuFrameStats stats;
    platform::GpuMesh uploads = 0;
    int releases = 0;
};

}  // namespace testing_gpu
