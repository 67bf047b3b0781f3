#pragma once
// The texture store on the GPU backend: the widgets' and atlases' textures live on the GPU under the same ids.

#include "engine/render/texture_store.h"

namespace platform {
class Gpu;
}

namespace engine {

class GpuTextureStore final : public TextureStore {
public:
    explicit GpuTextureStore(platform::Gpu& gpu) : gpu_(gpu) {}

    TextureId Create(int width, int height, std::span<const std::uint8_t> rgba, TextureFilter filter) override;
    void Update(TextureId texture, int x, int y, int width, int height, std::span<const std::uint8_t> rgba) override;
    TextureId CreateTarget(int width, int height) override;
    void Release(TextureId texture) override;
    int Width(TextureId texture) const override;
    int Height(TextureId texture) const override;

private:
    platform::Gpu& gpu_;
};

}  // namespace engine
