/*
 * Stands in for a real texture store in tests: Create files a texture's size under a new id, and
 * Update checks its byte count and its rectangle against that record. Mistakes are added up rather
 * than asserted, so a test reads badSizes and outOfBounds when it is done. Release forgets the
 * size, after which Update, Width or Height with that id throws from at().
 */
#pragma once
// A texture store without a GPU: it hands out ids and counts what was asked of it.

#include <map>

#include "engine/render/texture_store.h"

namespace testing_support {

class CountingTextureStore final : public engine::TextureStore {
public:
    engine::TextureId Create(int width, int height, std::span<const std::uint8_t> rgba,
                             engine::TextureFilter filter) override {
        ++creates;
        lastFilter = filter;
        // Four bytes a pixel: a 2 x 3 texture must bring exactly 24.
        badSizes += rgba.size() == static_cast<std::size_t>(width) * height * 4 ? 0 : 1;
        engine::TextureId id{++next};
        sizes[id.value] = {width, height};
        return id;
    }
    void Update(engine::TextureId texture, int x, int y, int width, int height,
                std::span<const std::uint8_t> rgba) override {
        ++updates;
        const auto& size = sizes.at(texture.value);
        badSizes += rgba.size() == static_cast<std::size_t>(width) * height * 4 ? 0 : 1;
        // Ending exactly on the far edge still counts as inside.
        outOfBounds += (x < 0 || y < 0 || x + width > size.first || y + height > size.second) ? 1 : 0;
    }
    void Release(engine::TextureId texture) override {
        ++releases;
        sizes.erase(texture.value);
    }
    int Width(engine::TextureId texture) const override { return sizes.at(texture.value).first; }
    int Height(engine::TextureId texture) const override { return sizes.at(texture.value).second; }

    int creates = 0, updates = 0, releases = 0, badSizes = 0, outOfBounds = 0;
    engine::TextureFilter lastFilter = engine::TextureFilter::Linear;
    std::uint32_t next = 0;
    std::map<std::uint32_t, std::pair<int, int>> sizes;
};

}  // namespace testing_support
