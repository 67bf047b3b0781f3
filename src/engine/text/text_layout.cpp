/*
 * Turns a string into positioned glyphs and lines through a chain of passes that hand over member
 * buffers. Itemize splits the plain text into runs of one face, size and colour, Shape turns runs
 * into pieces, Break groups pieces into lines, Truncate may cut them, and Place writes the final
 * glyphs. The passes must run in that order, since each reads what the one before left. Build
 * fills the plain text and spans first, then may repeat the whole chain at smaller sizes for best
 * fit. CaretAt and OffsetAt read the finished lines and glyphs.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/utf8.h"

namespace engine {
namespace {
// Stands in the face field of a run that is a line break. It is no index into the font set, so it
// must be tested before a face is looked up.
constexpr FaceIndex kNewline = 0xFFFF;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

Typeface StyledTypeface(Typeface base, const MarkupSpan& span) {
    // Display is already the heaviest cut; <b> makes the sans faces bold and <i> takes the lighter weight.
    if (span.bold && base != Typeface::Display) return Typeface::Strong;
    if (span.italic && base == Typeface::Strong) return Typeface::Body;
    return base;
}
}  // namespace

// Run offsets are bytes into plain_. The scale applies to sizes set by tags as well: with a label
// size of 36 laid out at 24, a <size=60> span comes out at 40.
void TextLayout::Itemize(const FontSet& fonts, const TextSettings& settings, float scale) {
    runs_.clear();
    const auto addSpan = [&](const MarkupSpan& span) {
        const Typeface typeface = StyledTypeface(settings.typeface, span);
        const float size = (span.size > 0.0f ? span.size : settings.size) * scale;
        const std::uint32_t color = span.hasColor ? span.color : settings.color;
        std::size_t at = span.begin;
        while (at < span.end) {
            const std::size_t start = at;
            const char32_t c = DecodeUtf8(plain_, at);
            const auto begin = static_cast<std::uint32_t>(start);
            // A tag can split a multi-byte character, since the parser works on bytes. Decoding
            // then reads on into the next span, so the end is clamped to keep runs from
            // overlapping.
            const auto end = static_cast<std::uint32_t>(std::min<std::size_t>(at, span.end));
            if (c == '\n') {
                runs_.push_back({begin, end, kNewline, size, color});
                continue;
            }
            // Spaces and marks stay with the run before them, so a line of fallback text shapes as one.
            const bool neutral = c == ' ' || c == '\t' || c < 0x20;
            // Runs may grow across a span boundary when the text is contiguous and size and colour
            // match. A tag that changes nothing visible therefore doesn't interrupt shaping.
            const bool extend = !runs_.empty() && runs_.back().face != kNewline && runs_.back().end == begin &&
                                runs_.back().size == size && runs_.back().color == color;
            FaceIndex face = (neutral && extend) ? runs_.back().face : fonts.FaceFor(typeface, c);
            if (extend && runs_.back().face == face) {
                runs_.back().end = end;
            } else {
                runs_.push_back({begin, end, face, size, color});
            }
        }
    };
    if (settings.markup) {
        for (const MarkupSpan& span : markup_.spans) addSpan(span);
    } else {
        MarkupSpan whole;
        whole.begin = 0;
        whole.end = static_cast<std::uint32_t>(plain_.size());
        addSpan(whole);
    }
}

// Produces one flat list of pieces for the whole text; a line break becomes a piece with no
// advance, so Break can see it in sequence.
void TextLayout::Shape(const FontSet& fonts, const TextSettings& settings) {
    pieces_.clear();
    for (const Run& run : runs_) {
        if (run.face == kNewline) {
            pieces_.push_back({0, 0, run.begin, 0.0f, 0.0f, 0.0f, run.size, run.color, false, true});
            continue;
        }
        fonts.Face(run.face).Shape(std::string_view(plain_).substr(run.begin, run.end - run.begin), run.size, shaped_);
        // Word spacing is given at the label's own size and follows the run's size: 4 at size 36
        // becomes 2 for a run at 18.
        const float wordSpace = settings.wordSpacing * run.size / std::max(1.0f, settings.size);
        for (const platform::ShapedGlyph& glyph : shaped_) {
            // The shaper sees just the run's substring, so its clusters count from the run's start
            // and are moved to plain-text offsets here.
            const std::uint32_t cluster = run.begin + glyph.cluster;
            const bool space = cluster < plain_.size() && (plain_[cluster] == ' ' || plain_[cluster] == '\t');
            pieces_.push_back({run.face, glyph.glyph, cluster, glyph.advanceX + (space ? wordSpace : 0.0f),
                               glyph.offsetX, glyph.offsetY, run.size, run.color, space, false});
        }
    }
}

// Greedy wrapping: pieces are added until one passes the box's width, then the line ends after the
// last run of spaces, or right before the piece if there was none. At least one line comes out,
// even for empty text. Line indices refer to pieces_ until Place rewrites them.
void TextLayout::Break(const FontSet& fonts, const TextSettings& settings, glm::vec2 box) {
    lines_.clear();
    const bool wrap = settings.overflow != TextOverflow::Overflow && box.x > 0.0f;
    LaidLine line;
    float pen = 0.0f;
    std::uint32_t breakAt = 0;  // first piece after the last space run of this line; 0 = none
    float breakWidth = 0.0f;
    auto finish = [&](std::uint32_t end, float width) {
        line.glyphCount = end - line.firstGlyph;
        line.width = width;
        lines_.push_back(line);
        line = LaidLine{};
        line.firstGlyph = end;
        pen = 0.0f;
        breakAt = 0;
    };
    for (std::uint32_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (piece.newline) {
            float width = pen;
            // Spaces before the break stay in the line's range but not in its width, so centred
            // and right-aligned text isn't shifted by them.
            for (std::uint32_t j = i; j > line.firstGlyph && pieces_[j - 1].space; --j) width -= pieces_[j - 1].advance;
            finish(i, width);
            // Step over the break itself, so it belongs to no line's pieces. A text ending in a
            // break still gets an empty last line.
            line.firstGlyph = i + 1;
            continue;
        }
        if (piece.space) {
            // Take the width where a run of spaces starts, so a line broken there is measured
            // without them.
            if (i == line.firstGlyph || !pieces_[i - 1].space) breakWidth = pen;
            pen += piece.advance;
            breakAt = i + 1;
            continue;
        }
        // The small slack keeps rounding in the summed advances from wrapping a line that just
        // fits. The first piece of a line is placed even when it is wider than the box, as
        // breaking before it would leave an empty line.
        if (wrap && pen + piece.advance > box.x + 0.01f && i > line.firstGlyph) {
            if (breakAt > line.firstGlyph) {
                const std::uint32_t resume = breakAt;
                finish(resume, breakWidth);
                // The pieces of the unfinished word move to the new line, so their advances are
                // counted again. With letters 10 wide, spaces 5 and a box of 40, "ab cd" passes
                // the limit at d: the first line gets width 20, and the pen restarts at 10 for c
                // before d is added.
                for (std::uint32_t j = resume; j < i; ++j) pen += pieces_[j].advance;
            } else {
                finish(i, pen);
            }
        }
        pen += piece.advance;
    }
    float width = pen;
    for (auto j = static_cast<std::uint32_t>(pieces_.size()); j > line.firstGlyph && pieces_[j - 1].space; --j) {
        width -= pieces_[j - 1].advance;
    }
    finish(static_cast<std::uint32_t>(pieces_.size()), width);

    // Line heights from the faces that drew each line (an empty line takes the label's own face).
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        LaidLine& laid = lines_[l];
        float ascender = 0.0f, descender = 0.0f, height = 0.0f;
        for (std::uint32_t i = laid.firstGlyph; i < laid.firstGlyph + laid.glyphCount; ++i) {
            if (pieces_[i].newline) continue;
            const platform::FaceMetrics m = fonts.Face(pieces_[i].face).Metrics(pieces_[i].size);
            ascender = std::max(ascender, m.ascender);
            descender = std::max(descender, m.descender);
            height = std::max(height, m.lineHeight);
        }
        // An empty line has no glyphs to measure; without this it would take no height and blank
        // lines would collapse.
        if (height == 0.0f && !fonts.Empty()) {
            const platform::FaceMetrics m = fonts.Face(fonts.PrimaryFace(settings.typeface)).Metrics(usedSize_);
            ascender = m.ascender;
            descender = m.descender;
            height = m.lineHeight;
        }
        laid.height = height * settings.lineSpacing;
        // Half of the spare height goes above the text. Ascender 30, descender 10 and height 50
        // put the baseline at 35, measured from the line's own top until Place adds the offset.
        laid.baseline = ascender + (laid.height - ascender - descender) * 0.5f;
        laid.begin = laid.glyphCount > 0
                         ? pieces_[laid.firstGlyph].cluster
                         : (laid.firstGlyph < pieces_.size() ? pieces_[laid.firstGlyph].cluster
                                                             : static_cast<std::uint32_t>(plain_.size()));
    }
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        // Each line ends where the next begins, so the byte ranges have no gaps and take in
        // trailing spaces and the line break.
        lines_[l].end = l + 1 < lines_.size() ? lines_[l + 1].begin : static_cast<std::uint32_t>(plain_.size());
    }
}

// Needs at least one line, which Break provides. Cuts the lines past the box's foot, or a last
// line that is too wide, and puts an ellipsis at the end of what remains.
void TextLayout::Truncate(const FontSet& fonts, const TextSettings& settings, glm::vec2 box) {
    float total = 0.0f;
    std::size_t keep = 0;
    for (; keep < lines_.size(); ++keep) {
        if (keep > 0 && total + lines_[keep].height > box.y + 0.01f) break;
        total += lines_[keep].height;
    }
    const bool cutLines = keep < lines_.size();
    bool cutWidth = false;
    LaidLine& last = lines_[keep - 1];
    if (box.x > 0.0f && last.width > box.x + 0.01f) cutWidth = true;
    if (!cutLines && !cutWidth) return;
    truncated_ = true;
    // Shrinking keeps the reference to the last kept line valid, since a vector doesn't reallocate
    // when made smaller.
    lines_.resize(keep);
    pieces_.resize(last.firstGlyph + last.glyphCount);

    // The ellipsis takes its size and colour from the last piece before cutting, so it matches
    // styled text. The copy is needed because that piece may be popped below.
    const Piece model =
        last.glyphCount > 0
            ? pieces_.back()
            : Piece{fonts.PrimaryFace(settings.typeface), 0, 0, 0, 0, 0, usedSize_, settings.color, false, false};
    const FaceIndex face = fonts.FaceFor(settings.typeface, U'\u2026');
    fonts.Face(face).Shape(kEllipsis, model.size, shaped_);
    float ellipsis = 0.0f;
    for (const auto& glyph : shaped_) ellipsis += glyph.advanceX;
    float width = 0.0f;
    // Summed afresh because the line's stored width leaves out trailing spaces, while the loop
    // below subtracts the advance of every piece it pops. In a box of 100, a line of 95 with an
    // ellipsis of 12 loses one glyph of 10 and ends at 97.
    for (std::uint32_t i = last.firstGlyph; i < pieces_.size(); ++i) width += pieces_[i].advance;
    while (pieces_.size() > last.firstGlyph &&
           (width + ellipsis > box.x + 0.01f || pieces_.back().space || pieces_.back().newline)) {
        width -= pieces_.back().advance;
        pieces_.pop_back();
    }
    const auto cluster = static_cast<std::uint32_t>(pieces_.empty() ? 0 : pieces_.back().cluster + 1);
    for (const auto& glyph : shaped_) {
        pieces_.push_back({face, glyph.glyph, cluster, glyph.advanceX, glyph.offsetX, glyph.offsetY, model.size,
                           model.color, false, false});
    }
    last.glyphCount = static_cast<std::uint32_t>(pieces_.size()) - last.firstGlyph;
    last.width = width + ellipsis;
}

// Adds the top offset to each baseline in place, so it must run once after each Break.
void TextLayout::Place(const TextSettings& settings, glm::vec2 box) {
    float total = 0.0f;
    float widest = 0.0f;
    for (const LaidLine& line : lines_) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    measured_ = {widest, total};
    float top = 0.0f;
    // The offset goes negative when the text is taller than the box: 140 in a box of 100 starts at
    // -20 and spills evenly at both ends.
    if (box.y > 0.0f && settings.vertical == VerticalAlign::Middle) top = (box.y - total) * 0.5f;
    if (box.y > 0.0f && settings.vertical == VerticalAlign::Bottom) top = box.y - total;
    // Without a width limit, lines align against the widest one.
    const float boxWidth = box.x > 0.0f ? box.x : widest;
    glyphs_.clear();
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        LaidLine& line = lines_[l];
        line.top = top;
        line.baseline += top;
        if (settings.horizontal == HorizontalAlign::Center) line.x = (boxWidth - line.width) * 0.5f;
        if (settings.horizontal == HorizontalAlign::Right) line.x = boxWidth - line.width;
        float pen = line.x;
        const std::uint32_t first = line.firstGlyph;
        // From here the line's range counts in glyphs_ instead of pieces_. The two can differ, as
        // line breaks yield no glyph, so the old start is saved first.
        line.firstGlyph = static_cast<std::uint32_t>(glyphs_.size());
        for (std::uint32_t i = first; i < first + line.glyphCount; ++i) {
            const Piece& piece = pieces_[i];
            if (piece.newline) continue;
            glyphs_.push_back({piece.face, piece.glyph, piece.cluster, pen + piece.offsetX,
                               line.baseline - piece.offsetY, piece.advance, piece.size, piece.color,
                               static_cast<std::uint16_t>(l)});
            pen += piece.advance;
        }
        line.glyphCount = static_cast<std::uint32_t>(glyphs_.size()) - line.firstGlyph;
        top += line.height;
    }
}

// One full pass at a given size. It overwrites the results of the previous pass, which lets best
// fit call it repeatedly on the same text.
void TextLayout::LayOutAt(const FontSet& fonts, const TextSettings& settings, glm::vec2 box, float size) {
    usedSize_ = size;
    truncated_ = false;
    Itemize(fonts, settings, size / std::max(1.0f, settings.size));
    Shape(fonts, settings);
    Break(fonts, settings, box);
    if (settings.overflow == TextOverflow::Truncate && !lines_.empty() && box.y > 0.0f) Truncate(fonts, settings, box);
    Place(settings, box);
}

void TextLayout::Build(const FontSet& fonts, std::string_view text, const TextSettings& settings, glm::vec2 box) {
    if (settings.markup) {
        ParseLabelMarkup(text, markup_);
        plain_ = markup_.plain;
    } else {
        plain_.assign(text);
    }
    glyphs_.clear();
    lines_.clear();
    measured_ = {0.0f, 0.0f};
    // With no fonts the plain text is still set, but there are no lines or glyphs, and the two
    // queries below return zeros.
    if (fonts.Empty()) return;
    LayOutAt(fonts, settings, box, settings.size);
    if (!settings.bestFit || settings.minSize >= settings.size) return;
    const auto fits = [&] {
        const bool wide = box.x > 0.0f && measured_.x > box.x + 0.01f;
        const bool tall = box.y > 0.0f && measured_.y > box.y + 0.01f;
        // A truncated layout has been cut to size and could measure as fitting, so it is counted
        // as a failure and a smaller size is tried.
        return !wide && !tall && !truncated_;
    };
    if (fits()) return;
    // The largest whole size that fits, by halving the range.
    int low = static_cast<int>(std::ceil(settings.minSize));
    int high = static_cast<int>(std::floor(settings.size)) - 1;
    // If no size fits, the smallest is used.
    int best = low;
    while (low <= high) {
        // For sizes 20 to 35 where 30 is the largest that fits, this tries 27, 31, 29 and 30.
        const int middle = (low + high) / 2;
        LayOutAt(fonts, settings, box, static_cast<float>(middle));
        if (fits()) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // The last size tried may have been a failure. If 27 is the largest that fits, the search ends
    // on 28, and the buffers must be laid out again at 27.
    if (usedSize_ != static_cast<float>(best)) LayOutAt(fonts, settings, box, static_cast<float>(best));
}

// An offset equal to a line's begin belongs to that line, not to the end of the one above. Inside
// a line the caret goes to the first glyph whose cluster is at or past the offset.
glm::vec3 TextLayout::CaretAt(std::uint32_t offset) const {
    if (lines_.empty()) return {0.0f, 0.0f, 0.0f};
    std::size_t l = 0;
    while (l + 1 < lines_.size() && offset >= lines_[l + 1].begin) ++l;
    const LaidLine& line = lines_[l];
    float x = line.x + line.width;
    for (std::uint32_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
        if (glyphs_[i].cluster >= offset) {
            x = glyphs_[i].x;
            break;
        }
    }
    return {x, line.top, line.height};
}

std::uint32_t TextLayout::OffsetAt(glm::vec2 point) const {
    if (lines_.empty()) return 0;
    std::size_t l = 0;
    while (l + 1 < lines_.size() && point.y >= lines_[l + 1].top) ++l;
    const LaidLine& line = lines_[l];
    for (std::uint32_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
        // The left half of a glyph gives the offset before it; the right half falls through to the
        // next glyph. Points above or below the text use the first or last line.
        if (point.x < glyphs_[i].x + glyphs_[i].advance * 0.5f) return glyphs_[i].cluster;
    }
    // Past the line's end: before its line break, or the text's end.
    std::uint32_t end = line.end;
    // For "ab\ncd" the first line ends at 3, so a point right of b gives 2, in front of the break.
    if (end > line.begin && end <= plain_.size() && plain_[end - 1] == '\n') --end;
    return end;
}

}  // namespace engine
