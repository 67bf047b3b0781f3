#pragma once
// One font file, loaded: shaping UTF-8 into positioned glyphs and rasterising a glyph to 8-bit coverage.
//
// Shaping always turns on tabular, lining digits, so a countdown keeps its width as it ticks. Sizes are pixels
// (the em). A face is used on the game's thread only; it reuses its buffers, so a call allocates nothing once
// warm. Load never throws: a missing or broken file gives null and an error text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ShapedGlyph {
    std::uint32_t glyph = 0;    // the face's glyph id; 0 is "missing"
    std::uint32_t cluster = 0;  // byte offset of its first character in the shaped text
    float advanceX = 0.0f;      // pixels
    float offsetX = 0.0f;       // pixels, right
    float offsetY = 0.0f;       // pixels, up
};

struct FaceMetrics {
    float ascender = 0.0f;    // pixels above the baseline
    float descender = 0.0f;   // pixels below the baseline (positive)
    float lineHeight = 0.0f;  // baseline to baseline
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                        // pen to the bitmap's left edge, pixels
    int top = 0;                         // baseline to the bitmap's top edge, pixels up
    std::vector<std::uint8_t> coverage;  // width x height, rows from the top
};

class FontFace {
public:
    static std::unique_ptr<FontFace> Load(const std::string& path, std::string& error);
    virtual ~FontFace() = default;

    virtual const std::string& Name() const = 0;
    virtual bool HasCharacter(char32_t codepoint) const = 0;
    virtual FaceMetrics Metrics(float pixelSize) const = 0;
    // Replaces `out` with the glyphs of `text` (left to right) at `pixelSize`.
    virtual void Shape(std::string_view text, float pixelSize, std::vector<ShapedGlyph>& out) = 0;
    // False when the glyph has no outline; an empty bitmap (a space) is still true.
    virtual bool Rasterize(std::uint32_t glyph, float pixelSize, GlyphBitmap& out) = 0;
};

}  // namespace platform
