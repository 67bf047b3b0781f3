#pragma once
// Rasterised glyphs packed into texture pages, made on first use and kept.
//
// Glyphs are keyed by face, glyph and pixel size (in quarter pixels), so each size draws texel for pixel.
// Pages are mipmapped and each glyph padded, so a label under a scale animation stays smooth. When a page is
// full a new one is made; a lookup of a known glyph allocates nothing. New glyphs reach the textures at Flush,
// once a frame, so a screen full of new text costs one upload (and one mipmap pass) per page.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture_store.h"
#include "engine/text/font_set.h"

namespace engine {

struct AtlasGlyph {
    TextureId texture;       // empty: nothing to draw (a space)
    glm::vec4 uv{0.0f};      // u0, v0 (top left), u1, v1
    glm::vec2 size{0.0f};    // pixels
    glm::vec2 offset{0.0f};  // pen to the bitmap's top left, pixels, y down
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    GlyphAtlas(TextureStore& textures, const FontSet& fonts);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const AtlasGlyph& Get(FaceIndex face, std::uint32_t glyph, float pixelSize);
    // Uploads what changed since the last flush; the widget pass calls it after filling the draw list.
    void Flush();
    std::size_t PageCount() const { return pages_.size(); }
    std::size_t GlyphCount() const { return glyphs_.size(); }

    // The size a glyph is rasterised at for a wanted size (quarter pixels).
    static float QuantizeSize(float pixelSize);

private:
    struct Page {
        TextureId texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        std::vector<std::uint8_t> pixels;  // RGBA, the page as it will be once flushed
        glm::ivec4 dirty{0, 0, 0, 0};      // x0, y0, x1, y1; empty when x1 <= x0
    };
    bool Place(int width, int height, int& x, int& y, Page*& page);

    TextureStore& textures_;
    const FontSet& fonts_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    platform::GlyphBitmap bitmap_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
