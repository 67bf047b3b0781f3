/*
 * Passes each texture call straight to the GPU backend and wraps the handle it returns as the id,
 * so there is no table between the two. Sizes are asked of the backend on each call, not kept
 * here.
 */
#include "engine/render/gpu_texture_store.h"

#include "platform/gpu/gpu.h"

namespace engine {
namespace {
platform::GpuFilter ToGpu(TextureFilter filter) {
    switch (filter) {
        case TextureFilter::LinearMipmapped:
            return platform::GpuFilter::LinearMipmapped;
        case TextureFilter::Nearest:
            return platform::GpuFilter::Nearest;
        case TextureFilter::Linear:
            break;
    }
    // Linear leaves the switch to end here, and a value outside the enum gets the same filter
    // instead of running off the end.
    return platform::GpuFilter::Linear;
}
}  // namespace

TextureId GpuTextureStore::Create(int width, int height, std::span<const std::uint8_t> rgba, TextureFilter filter) {
    return TextureId{gpu_.CreateTexture(width, height, rgba, ToGpu(filter))};
}

void GpuTextureStore::Update(TextureId texture, int x, int y, int width, int height,
                             std::span<const std::uint8_t> rgba) {
    gpu_.UpdateTexture(texture.value, x, y, width, height, rgba);
}

TextureId GpuTextureStore::CreateTarget(int width, int height) {
    return TextureId{gpu_.CreateRenderTarget(width, height)};
}

void GpuTextureStore::Release(TextureId texture) { gpu_.ReleaseTexture(texture.value); }
int GpuTextureStore::Width(TextureId texture) const { return gpu_.TextureSize(texture.value).x; }
int GpuTextureStore::Height(TextureId texture) const { return gpu_.TextureSize(texture.value).y; }

}  // namespace engine
