/*
 * Keeps a copy of every created texture in a map keyed by id, which tests read through Of or
 * directly. Ids count up from 1 and releasing a texture does not free its number for reuse. Asking
 * for an unknown or released id throws std::out_of_range.
 */
#pragma once
// A texture store without a GPU: keeps each texture's pixels so that tests can look at what was uploaded.

#include <map>
#include <vector>

#include "engine/render/texture_store.h"

namespace testing_art {

class FakeTextureStore final : public engine::TextureStore {
public:
    struct Texture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        engine::TextureFilter filter = engine::TextureFilter::Linear;
    };

    engine::TextureId Create(int width, int height, std::span<const std::uint8_t> rgba,
                             engine::TextureFilter filter) override {
        const engine::TextureId id{++last_};
        // The pixels are copied, so the caller's buffer may go away afterwards.
        textures[id.value] = {width, height, std::vector<std::uint8_t>(rgba.begin(), rgba.end()), filter};
        return id;
    }
    // Ignored: the stored pixels stay as they were at creation.
    void Update(engine::TextureId, int, int, int, int, std::span<const std::uint8_t>) override {}
    void Release(engine::TextureId texture) override { textures.erase(texture.value); }
    int Width(engine::TextureId texture) const override { return textures.at(texture.value).width; }
    int Height(engine::TextureId texture) const override { return textures.at(texture.value).height; }

    // The reference holds until that texture is released; adding others does not move it.
    const Texture& Of(engine::TextureId texture) const { return textures.at(texture.value); }

    std::map<std::uint32_t, Texture> textures;

private:
    std::uint32_t last_ = 0;
};

}  // namespace testing_art
