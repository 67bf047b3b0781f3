/*
 * Packs rasterized glyphs into shared texture pages and remembers where each one lies. Get looks a
 * glyph up by face, glyph index and rounded size, and on a miss draws it into a page's pixels in
 * memory. Flush then uploads the changed part of each page, so it has to run after the Get calls
 * and before anything draws with the new glyphs.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kPadding = 2;  // empty texels around each glyph, so mip levels don't bleed neighbours in
constexpr float kLargest = 512.0f;
}  // namespace

GlyphAtlas::GlyphAtlas(TextureStore& textures, const FontSet& fonts) : textures_(textures), fonts_(fonts) {
    glyphs_.reserve(1024);
}

// The texture store is held by reference and must outlive the atlas.
GlyphAtlas::~GlyphAtlas() {
    for (const Page& page : pages_) textures_.Release(page.texture);
}

// Rounds to quarter pixels so that nearly equal sizes share a glyph: 13.3 becomes 53 quarters, or
// 13.25. Sizes below 1 are raised to 1.
float GlyphAtlas::QuantizeSize(float pixelSize) {
    return std::clamp(std::round(pixelSize * 4.0f) / 4.0f, 1.0f, kLargest);
}

// Fills each page in shelves, left to right and then downwards. A 10 by 12 glyph takes a 14 by 16
// cell and lies 2 texels inside it; x and y give the glyph's corner, not the cell's.
bool GlyphAtlas::Place(int width, int height, int& x, int& y, Page*& page) {
    const int w = width + 2 * kPadding;
    const int h = height + 2 * kPadding;
    // Without this check, a glyph too big for an empty page would make the call at the end add
    // pages forever.
    if (w > kPageSize || h > kPageSize) return false;
    for (Page& candidate : pages_) {
        if (candidate.shelfX + w > kPageSize) {
            candidate.shelfY += candidate.shelfHeight;
            candidate.shelfX = 0;
            candidate.shelfHeight = 0;
        }
        if (candidate.shelfY + h > kPageSize) continue;
        x = candidate.shelfX + kPadding;
        y = candidate.shelfY + kPadding;
        candidate.shelfX += w;
        candidate.shelfHeight = std::max(candidate.shelfHeight, h);
        page = &candidate;
        return true;
    }
    std::vector<std::uint8_t> blank(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
    // Red and alpha start at 0, meaning no coverage. Green and blue stay at 255, as Get doesn't
    // write them.
    for (std::size_t i = 0; i < blank.size(); i += 4) blank[i + 1] = blank[i + 2] = 255;
    Page made;
    made.texture = textures_.Create(kPageSize, kPageSize, blank, TextureFilter::LinearMipmapped);
    // Moved after Create has read it; the page keeps this copy for Get to draw into and Flush to
    // upload from.
    made.pixels = std::move(blank);
    pages_.push_back(std::move(made));
    return Place(width, height, x, y, page);
}

const AtlasGlyph& GlyphAtlas::Get(FaceIndex face, std::uint32_t glyph, float pixelSize) {
    const float size = QuantizeSize(pixelSize);
    const auto quarters = static_cast<std::uint64_t>(size * 4.0f);
    // The size takes 16 bits between face and glyph. The largest, 512, is 2048 quarters, so it
    // can't run into the face bits.
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 48) | (quarters << 32) | glyph;
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    AtlasGlyph made;
    if (face < fonts_.FaceCount() && fonts_.Face(face).Rasterize(glyph, size, bitmap_) && bitmap_.width > 0 &&
        bitmap_.height > 0) {
        int x = 0, y = 0;
        Page* page = nullptr;
        if (Place(bitmap_.width, bitmap_.height, x, y, page)) {
            for (int row = 0; row < bitmap_.height; ++row) {
                for (int column = 0; column < bitmap_.width; ++column) {
                    // Coverage in red (what the glyph shading reads) and alpha (what a plain textured draw reads).
                    const std::uint8_t c = bitmap_.coverage[static_cast<std::size_t>(row * bitmap_.width + column)];
                    std::uint8_t* texel =
                        &page->pixels[static_cast<std::size_t>(((y + row) * kPageSize + x + column) * 4)];
                    texel[0] = c;
                    texel[3] = c;
                }
            }
            glm::ivec4& dirty = page->dirty;
            // The dirty box is left, top, right, bottom, with right and bottom exclusive. A right
            // edge not beyond the left means nothing is waiting for upload.
            if (dirty.z <= dirty.x) {
                dirty = {x, y, x + bitmap_.width, y + bitmap_.height};
            } else {
                dirty = {std::min(dirty.x, x), std::min(dirty.y, y), std::max(dirty.z, x + bitmap_.width),
                         std::max(dirty.w, y + bitmap_.height)};
            }
            const float scale = 1.0f / static_cast<float>(kPageSize);
            made.texture = page->texture;
            made.uv = {static_cast<float>(x) * scale, static_cast<float>(y) * scale,
                       static_cast<float>(x + bitmap_.width) * scale, static_cast<float>(y + bitmap_.height) * scale};
            made.size = {static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height)};
            // Size and offset are in pixels at the rounded size, and top changes sign: a top of 9
            // gives an offset of -9.
            made.offset = {static_cast<float>(bitmap_.left), static_cast<float>(-bitmap_.top)};
        }
    }
    // Glyphs that are blank, fail to rasterize or don't fit are stored as well, so they aren't
    // tried again on each call.
    return glyphs_.emplace(key, made).first->second;
}

void GlyphAtlas::Flush() {
    for (Page& page : pages_) {
        const glm::ivec4 dirty = page.dirty;
        if (dirty.z <= dirty.x || dirty.w <= dirty.y) continue;
        const int width = dirty.z - dirty.x;
        const int height = dirty.w - dirty.y;
        // The upload buffer holds just the dirty box, its rows packed without gaps, while the
        // page's rows are kPageSize texels apart.
        rgba_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        for (int row = 0; row < height; ++row) {
            const auto from = static_cast<std::size_t>(((dirty.y + row) * kPageSize + dirty.x) * 4);
            std::copy_n(page.pixels.begin() + static_cast<std::ptrdiff_t>(from), width * 4,
                        rgba_.begin() + static_cast<std::ptrdiff_t>(row) * width * 4);
        }
        textures_.Update(page.texture, dirty.x, dirty.y, width, height, rgba_);
        page.dirty = {0, 0, 0, 0};
    }
}

}  // namespace engine
