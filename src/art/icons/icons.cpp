#include "art/icons/icons.h"

#include <array>

#include "engine/base/asset_paths.h"
#include "engine/base/log.h"
#include "platform/image/image_codec.h"

namespace art {

bool Icons::Load(engine::TextureStore& store, const std::optional<std::filesystem::path>& folder) {
    loaded_ = false;
    if (!standIn_) {
        // Used when even the atlas is missing: a magenta square that no screen can mistake for art.
        const std::array<std::uint8_t, 16> magenta = {255, 60, 220, 255, 255, 60, 220, 255,
                                                      255, 60, 220, 255, 255, 60, 220, 255};
        standIn_ = store.Create(2, 2, magenta, engine::TextureFilter::Linear);
    }
    const std::filesystem::path file = folder.value_or(engine::AssetPaths::Root() / "icons") / "atlas.png";
    std::string error;
    const std::optional<platform::Image> image = platform::ReadImageFile(file, &error);
    if (!image) {
        engine::LogError("icons: {} ({}); icons show as stand-ins", file.string(), error);
        return false;
    }
    // Cells are found by arithmetic alone, so another size would cut sprites from the wrong
    // places.
    if (image->width != IconAtlasLayout::Width() || image->height != IconAtlasLayout::Height()) {
        engine::LogError("icons: {} is {}x{}, not the {}x{} this build paints; rebuild the assets", file.string(),
                         image->width, image->height, IconAtlasLayout::Width(), IconAtlasLayout::Height());
        return false;
    }
    // Done after both checks, so a bad file does not cost the texture already held.
    if (atlas_) store.Release(atlas_);
    atlas_ = store.Create(image->width, image->height, image->rgba, engine::TextureFilter::LinearMipmapped);
    loaded_ = static_cast<bool>(atlas_);
    return loaded_;
}

engine::Sprite Icons::Get(std::string_view name, IconLook look) const {
    int index = IconIndex(name);
    if (index < 0) {
        // insert reports true just the first time, so a screen asking every frame logs one line
        // per name.
        if (reported_.insert(std::string(name)).second) engine::LogError("icons: no icon named '{}'", name);
        index = IconIndex(kMissingIcon);
        // The white look would lose the magenta that marks a wrong name.
        look = IconLook::Painted;
    }
    return CellSprite(index, look);
}

engine::Sprite Icons::CellSprite(int index, IconLook look) const {
    engine::Sprite sprite;
    constexpr float kCell = static_cast<float>(IconAtlasLayout::kCell);
    sprite.size = {kCell, kCell};
    if (!loaded_) {
        sprite.texture = standIn_;
        return sprite;
    }
    const glm::vec2 origin = IconAtlasLayout::CellOrigin(index, look);
    const glm::vec2 atlasSize(IconAtlasLayout::Width(), IconAtlasLayout::Height());
    sprite.texture = atlas_;
    sprite.uv = {origin.x / atlasSize.x, origin.y / atlasSize.y, (origin.x + kCell) / atlasSize.x,
                 (origin.y + kCell) / atlasSize.y};
    return sprite;
}

Icons& Icons::Shared() {
    static Icons icons;
    return icons;
}

}  // namespace art
