/*
 * Paints the skins into one atlas, uploads it and hands out sprites that refer to it.
 * SkinAtlas::Paint collects the pictures, Pack finds their places, and Paint copies the pixels and
 * works out texture coordinates; Build then creates the texture and stamps its id on the sprites.
 * Pictures, places and sprites all share the Skin value as their index, and Get relies on it.
 */
#include "art/skins/skins.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "art/skins/skin_recipes.h"
#include "engine/base/log.h"

namespace art {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kGutter = 2;  // clear pixels between pictures, so filtering never reads a neighbour

struct Placed {
    glm::ivec2 at{0};
};

// Shelf packing, tallest first: simple, and the skins are few.
std::vector<Placed> Pack(const std::vector<SkinPicture>& pictures, int& height) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Only the indices are sorted, so the pictures keep their enum order and the places can be
    // returned in it. Pictures of equal height may come out in either order.
    std::sort(order.begin(), order.end(),
              [&](std::size_t l, std::size_t r) { return pictures[l].image.height > pictures[r].image.height; });
    std::vector<Placed> placed(pictures.size());
    glm::ivec2 cursor(kGutter);
    int shelfHeight = 0;
    for (std::size_t index : order) {
        const platform::Image& image = pictures[index].image;
        // A picture may be at most 1020 wide, 1024 less a gutter on each side, since moving to a
        // new shelf is all that happens here. Six pictures 148 wide fill a shelf up to x = 902; a
        // seventh would need 1052 and starts the next one.
        if (cursor.x + image.width + kGutter > kAtlasWidth) {
            cursor = {kGutter, cursor.y + shelfHeight + kGutter};
            shelfHeight = 0;
        }
        placed[index].at = cursor;
        cursor.x += image.width + kGutter;
        shelfHeight = std::max(shelfHeight, image.height);
    }
    height = cursor.y + shelfHeight + kGutter;
    return placed;
}

}  // namespace

SkinAtlas SkinAtlas::Paint() {
    std::vector<SkinPicture> pictures;
    pictures.reserve(static_cast<std::size_t>(Skin::Count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(Skin::Count); ++i) {
        pictures.push_back(PaintSkin(static_cast<Skin>(i)));
    }
    int height = 0;
    const std::vector<Placed> placed = Pack(pictures, height);
    SkinAtlas atlas;
    atlas.image = platform::Image(kAtlasWidth, height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const SkinPicture& picture = pictures[i];
        const glm::ivec2 at = placed[i].at;
        for (int y = 0; y < picture.image.height; ++y) {
            // Rows are copied one at a time because the atlas is wider than the picture; 4 is the
            // bytes in a pixel.
            std::memcpy(atlas.image.Pixel(at.x, at.y + y), picture.image.Pixel(0, y),
                        static_cast<std::size_t>(picture.image.width) * 4);
        }
        SkinSprite& sprite = atlas.sprites[i];
        const glm::vec2 size(picture.image.width, picture.image.height);
        const glm::vec2 atlasSize(atlas.image.width, atlas.image.height);
        // A picture stretched whole (a fill, a fading line) is read from its texel centres at the ends, so the
        // clear gutter never filters into its edges.
        const bool whole = !picture.fixedSize && picture.border == glm::vec4(0.0f);
        // A 256-wide divider placed at x = 2 is read from 2.5 to 257.5. Fixed pictures have no
        // border either, hence the separate test for them.
        const float inset = whole ? 0.5f : 0.0f;
        sprite.sprite.uv = {(at.x + inset) / atlasSize.x, (at.y + inset) / atlasSize.y,
                            (at.x + size.x - inset) / atlasSize.x, (at.y + size.y - inset) / atlasSize.y};
        sprite.sprite.size = size;
        sprite.sprite.border = picture.border;
        sprite.outset = picture.outset;
        sprite.naturalSize = picture.naturalSize;
        sprite.fixedSize = picture.fixedSize;
    }
    return atlas;
}

bool Skins::Build(engine::TextureStore& store) {
    SkinAtlas atlas = SkinAtlas::Paint();
    // The old texture is released before its id is overwritten, as nothing else here keeps it.
    if (texture_) store.Release(texture_);
    texture_ = store.Create(atlas.image.width, atlas.image.height, atlas.image.rgba, engine::TextureFilter::Linear);
    if (!texture_) {
        engine::LogError("skins: the texture store refused the skin atlas");
        return false;
    }
    sprites_ = atlas.sprites;
    // Paint leaves the texture unset, so each sprite gets it here, after the store has accepted
    // the atlas.
    for (SkinSprite& sprite : sprites_) sprite.sprite.texture = texture_;
    return true;
}

const SkinSprite& Skins::Get(Skin skin) const {
    const auto index = static_cast<std::size_t>(skin);
    if (index >= sprites_.size()) {
        engine::LogError("skins: no skin {}", index);
        // Static, so the returned reference stays valid; it carries no texture.
        static const SkinSprite kNone{};
        return kNone;
    }
    return sprites_[index];
}

Skins& Skins::Shared() {
    static Skins skins;
    return skins;
}

}  // namespace art
