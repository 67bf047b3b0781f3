#pragma once
// Lays a label's text out in its box: runs per font face (with fallback), shaping, word wrap, alignment, line
// spacing, best fit and overflow. Units are the canvas's; the origin is the box's top left, y down.
//
// A TextLayout keeps its buffers, so laying out again allocates nothing once warm; a label lays out only when
// its text, settings or box change, so an unchanged label costs nothing per frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/font_set.h"
#include "engine/text/label_markup.h"

namespace engine {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };
enum class TextOverflow : std::uint8_t {
    Wrap,      // words wrap; lines past the box's foot still show
    Truncate,  // words wrap; what doesn't fit is cut and the last line ends in an ellipsis
    Overflow,  // no wrapping: each line runs on past the box
};

struct TextSettings {
    Typeface typeface = Typeface::Body;
    float size = 36.0f;
    std::uint32_t color = 0xFFFFFFFF;  // RGBA8, r in the low byte; 0 leaves it to the label at draw time
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    TextOverflow overflow = TextOverflow::Wrap;
    float lineSpacing = 1.0f;  // times the font's line height
    float wordSpacing = 4.0f;  // added to each space, canvas units at the reference size
    bool bestFit = false;      // shrink from `size` towards `minSize` until the text fits the box
    float minSize = 20.0f;
    bool markup = false;  // off unless the label asks for it; never for text from outside

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct LaidGlyph {
    FaceIndex face = 0;
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // byte offset into the plain text
    float x = 0.0f;             // pen position
    float baseline = 0.0f;      // y down from the box's top
    float advance = 0.0f;
    float size = 0.0f;
    std::uint32_t color = 0;
    std::uint16_t line = 0;
};

struct LaidLine {
    std::uint32_t firstGlyph = 0, glyphCount = 0;
    std::uint32_t begin = 0, end = 0;  // byte range of the plain text
    float x = 0.0f, width = 0.0f;
    float top = 0.0f, baseline = 0.0f, height = 0.0f;
};

class TextLayout {
public:
    // Lays out `text` in a box of `box` size (a width or height of 0 or less is unbounded).
    void Build(const FontSet& fonts, std::string_view text, const TextSettings& settings, glm::vec2 box);

    const std::vector<LaidGlyph>& Glyphs() const { return glyphs_; }
    const std::vector<LaidLine>& Lines() const { return lines_; }
    // The text as drawn (tags removed when markup is on).
    const std::string& Plain() const { return plain_; }
    // Width of the widest line and height of all lines, at the size used.
    glm::vec2 Measured() const { return measured_; }
    float UsedSize() const { return usedSize_; }
    bool Truncated() const { return truncated_; }
    // Where the caret stands before the byte `offset` of the plain text: x, line top, line height.
    glm::vec3 CaretAt(std::uint32_t offset) const;
    // The plain-text offset nearest to a point in the box.
    std::uint32_t OffsetAt(glm::vec2 point) const;

private:
    struct Run {
        std::uint32_t begin, end;
        FaceIndex face;
        float size;
        std::uint32_t color;
    };
    struct Piece {  // a shaped glyph before line breaking
        FaceIndex face;
        std::uint32_t glyph, cluster;
        float advance, offsetX, offsetY, size;
        std::uint32_t color;
        bool space, newline;
    };
    void Itemize(const FontSet& fonts, const TextSettings& settings, float scale);
    void Shape(const FontSet& fonts, const TextSettings& settings);
    void Break(const FontSet& fonts, const TextSettings& settings, glm::vec2 box);
    void Truncate(const FontSet& fonts, const TextSettings& settings, glm::vec2 box);
    void Place(const TextSettings& settings, glm::vec2 box);
    void LayOutAt(const FontSet& fonts, const TextSettings& settings, glm::vec2 box, float size);

    MarkupResult markup_;
    std::string plain_;
    std::vector<Run> runs_;
    std::vector<Piece> pieces_;
    std::vector<platform::ShapedGlyph> shaped_;
    std::vector<LaidGlyph> glyphs_;
    std::vector<LaidLine> lines_;
    glm::vec2 measured_{0.0f};
    float usedSize_ = 0.0f;
    bool truncated_ = false;
};

}  // namespace engine
