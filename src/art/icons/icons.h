#pragma once
// The game's icons at run time: the atlas that the build painted, handed out as sprites by catalogue name.
//
// An unknown name is logged once and gets a visible stand-in (a magenta question mark), never an empty
// sprite; so does every name when the atlas could not be loaded. Load once, after the renderer's texture
// store exists; the sprites stay valid as long as this object does.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "art/icons/icon_atlas_layout.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_store.h"

namespace art {

class Icons {
public:
    // Reads atlas.png from `folder` (default: the assets folder's icons/). False, logged, when it is missing or
    // not the atlas this build expects; the stand-in then serves every name.
    bool Load(engine::TextureStore& store, const std::optional<std::filesystem::path>& folder = std::nullopt);
    bool Loaded() const { return loaded_; }

    engine::Sprite Get(std::string_view name, IconLook look = IconLook::Painted) const;
    static bool Known(std::string_view name) { return IconIndex(name) >= 0; }

    // The set the screens use; the app loads it at start.
    static Icons& Shared();

private:
    engine::Sprite CellSprite(int index, IconLook look) const;

    engine::TextureId atlas_;
    engine::TextureId standIn_;
    bool loaded_ = false;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace art
