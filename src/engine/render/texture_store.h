#pragma once
// Textures as the layers above see them: an id, made from RGBA pixels. The GPU backend implements the store;
// without a GPU (the headless tests) a store that only counts serves.

#include <cstdint>
#include <span>

namespace engine {

struct TextureId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

enum class TextureFilter : std::uint8_t { Linear, LinearMipmapped, Nearest };

class TextureStore {
public:
    virtual ~TextureStore() = default;
    // Rows from the top, 4 bytes a pixel, straight (not premultiplied) alpha.
    virtual TextureId Create(int width, int height, std::span<const std::uint8_t> rgba, TextureFilter filter) = 0;
    // Replaces a rectangle of an existing texture (a glyph atlas growing).
    virtual void Update(TextureId texture, int x, int y, int width, int height, std::span<const std::uint8_t> rgba) = 0;
    // A texture that a camera draws into (Camera::DrawInto), shown by widgets like any other. Its rows run from
    // the bottom, so a sprite of it flips its v. A store without a GPU gives a blank texture of that size.
    virtual TextureId CreateTarget(int width, int height);
    virtual void Release(TextureId texture) = 0;
    virtual int Width(TextureId texture) const = 0;
    virtual int Height(TextureId texture) const = 0;
};

}  // namespace engine
