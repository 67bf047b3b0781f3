#pragma once
// The skins at run time: every recipe painted once at start into one atlas texture, handed out by name.
//
// Painting takes a few tens of milliseconds, so the app builds the set once, after the renderer's texture
// store exists. Before that, Get gives sprites without a texture (plain colour), never a crash.

#include <array>

#include "art/skins/skin.h"
#include "engine/render/texture_store.h"
#include "platform/image/image.h"

namespace art {

// All skins packed into one picture, with each one's place: what Skins uploads, and what previews draw.
struct SkinAtlas {
    platform::Image image;
    std::array<SkinSprite, static_cast<std::size_t>(Skin::Count)> sprites{};  // textures not yet set

    static SkinAtlas Paint();
};

class Skins {
public:
    bool Build(engine::TextureStore& store);
    bool Built() const { return static_cast<bool>(texture_); }
    const SkinSprite& Get(Skin skin) const;

    // The set the screens use; the app builds it at start.
    static Skins& Shared();

private:
    engine::TextureId texture_;
    std::array<SkinSprite, static_cast<std::size_t>(Skin::Count)> sprites_{};
};

}  // namespace art
