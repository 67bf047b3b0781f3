/*
 * Checks the way from a string to glyphs on a texture: markup parsing, layout into lines, and the
 * atlas that uploads the glyph images. The layout tests call Build with one shared font set, a
 * settings struct and a box, then read lines, glyphs and sizes from the layout; a box side of 0 is
 * passed where that side should not limit the text. The atlas test runs against the counting
 * store, so uploads and page textures can be checked without a GPU.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/counting_texture_store.h"
#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label_markup.h"

namespace {
using engine::TextLayout;
using engine::TextSettings;
using engine::Typeface;

// One set for the whole run, built on the first call, so a face found in a layout can be compared
// with one looked up here later.
const engine::FontSet& Fonts() {
    static engine::FontSet fonts;
    return fonts;
}

float Width(std::string_view text, TextSettings settings = {}) {
    TextLayout layout;
    layout.Build(Fonts(), text, settings, {0.0f, 0.0f});
    return layout.Measured().x;
}

// The three strings have six digits and two colons each, so their widths agree only if digits
// advance equally; with proportional digits the row of ones would normally come out narrower.
TEST(TextLayout, DigitsAreTabularInEveryTypeface) {
    for (Typeface typeface : {Typeface::Display, Typeface::Strong, Typeface::Body}) {
        TextSettings settings;
        settings.typeface = typeface;
        settings.size = 40.0f;
        const float ones = Width("11:11:11", settings);
        EXPECT_GT(ones, 0.0f);
        EXPECT_FLOAT_EQ(ones, Width("00:00:00", settings)) << static_cast<int>(typeface);
        EXPECT_FLOAT_EQ(ones, Width("47:58:09", settings)) << static_cast<int>(typeface);
    }
}

TEST(TextLayout, CharactersTheFontLacksComeFromTheFallback) {
    TextSettings settings;
    settings.typeface = Typeface::Display;
    TextLayout layout;
    layout.Build(Fonts(), "Ab Жд", settings, {0.0f, 0.0f});
    // The string is seven bytes but five characters, and the space has a glyph too, so index 3 is
    // the first Cyrillic letter.
    ASSERT_EQ(layout.Glyphs().size(), 5u);
    const auto primary = Fonts().PrimaryFace(Typeface::Display);
    EXPECT_EQ(layout.Glyphs()[0].face, primary);
    for (const auto& glyph : layout.Glyphs()) EXPECT_NE(glyph.glyph, 0u) << "a missing-glyph box was drawn";
    EXPECT_NE(layout.Glyphs()[3].face, primary);
    EXPECT_EQ(layout.Glyphs()[3].face, Fonts().FaceFor(Typeface::Display, U'Ж'));
}

TEST(TextLayout, WrapsAtWordsWithinTheBoxAndWidensWordSpaces) {
    TextSettings settings;
    TextSettings tight = settings;
    tight.wordSpacing = 0.0f;
    // The two settings differ only in wordSpacing, so the subtraction leaves what the single space
    // gains: 4 units by default.
    EXPECT_NEAR(Width("a b", settings) - Width("a b", tight), 4.0f, 0.01f);

    const std::string text = "The granary holds grain for the winter months ahead";
    for (float box : {200.0f, 320.0f, 600.0f}) {
        TextLayout layout;
        layout.Build(Fonts(), text, settings, {box, 0.0f});
        // With only one line the checks below would say nothing about wrapping.
        ASSERT_GT(layout.Lines().size(), 1u) << box;
        for (const auto& line : layout.Lines()) {
            EXPECT_LE(line.width, box + 0.01f) << box;
            // Lines start on a word, never inside one.
            EXPECT_TRUE(line.begin == 0 || text[line.begin - 1] == ' ') << box << " at " << line.begin;
        }
        EXPECT_FLOAT_EQ(layout.Measured().y, layout.Lines().size() * layout.Lines()[0].height);
    }
    TextLayout hard;
    hard.Build(Fonts(), "one\n\ntwo", settings, {0.0f, 0.0f});
    // The empty line between the two breaks counts as a line of its own.
    EXPECT_EQ(hard.Lines().size(), 3u);
}

TEST(TextLayout, AlignsEachLineAndTheBlock) {
    TextSettings settings;
    const glm::vec2 box{500.0f, 300.0f};
    for (auto [horizontal, vertical] : {std::pair{engine::HorizontalAlign::Center, engine::VerticalAlign::Middle},
                                        std::pair{engine::HorizontalAlign::Right, engine::VerticalAlign::Bottom}}) {
        settings.horizontal = horizontal;
        settings.vertical = vertical;
        TextLayout layout;
        layout.Build(Fonts(), "Gold", settings, box);
        const auto& line = layout.Lines().at(0);
        const float right = box.x - line.width;
        EXPECT_NEAR(line.x, horizontal == engine::HorizontalAlign::Center ? right / 2 : right, 0.01f);
        const float foot = box.y - line.height;
        EXPECT_NEAR(line.top, vertical == engine::VerticalAlign::Middle ? foot / 2 : foot, 0.01f);
        EXPECT_NEAR(layout.Glyphs()[0].x, line.x, 3.0f);
    }
}

TEST(TextLayout, TruncatesWithAnEllipsisAndBestFitShrinksToTheBox) {
    TextSettings settings;
    settings.overflow = engine::TextOverflow::Truncate;
    TextLayout layout;
    const glm::vec2 oneLine{300.0f, 50.0f};
    layout.Build(Fonts(), "A very long name that will not fit in the row", settings, oneLine);
    ASSERT_TRUE(layout.Truncated());
    ASSERT_EQ(layout.Lines().size(), 1u);
    EXPECT_LE(layout.Measured().x, oneLine.x + 0.01f);
    const auto& last = layout.Glyphs().back();
    std::vector<platform::ShapedGlyph> ellipsis;
    // Glyph numbers mean something only within one face, so the expected ellipsis is shaped with
    // the face the last glyph came from.
    Fonts().Face(last.face).Shape("\u2026", 36.0f, ellipsis);
    ASSERT_EQ(ellipsis.size(), 1u);
    EXPECT_EQ(last.glyph, ellipsis[0].glyph) << "the last line ends in an ellipsis";
    TextLayout plain;
    plain.Build(Fonts(), "Short", settings, oneLine);
    EXPECT_FALSE(plain.Truncated());

    settings.overflow = engine::TextOverflow::Overflow;
    settings.bestFit = true;
    settings.size = 60.0f;
    settings.minSize = 20.0f;
    layout.Build(Fonts(), "Recruit Spearmen", settings, {300.0f, 80.0f});
    EXPECT_LT(layout.UsedSize(), 60.0f);
    EXPECT_GE(layout.UsedSize(), 20.0f);
    EXPECT_LE(layout.Measured().x, 300.0f);
    const float fitted = layout.UsedSize();
    layout.Build(Fonts(), "Recruit Spearmen", settings, {300.0f, 80.0f});
    // The same input must give exactly the same size, so the fit may not depend on what the layout
    // object held from the build before.
    EXPECT_EQ(layout.UsedSize(), fitted);
    settings.minSize = 50.0f;  // cannot fit: stops at the minimum
    layout.Build(Fonts(), "Recruit Spearmen", settings, {300.0f, 80.0f});
    EXPECT_EQ(layout.UsedSize(), 50.0f);
}

TEST(TextLayout, CaretAndHitOffsetsAgree) {
    TextSettings settings;
    TextLayout layout;
    const std::string text = "ab\ncd";
    layout.Build(Fonts(), text, settings, {0.0f, 0.0f});
    // Offsets 2 and 3 lie on either side of the line break: 2 is the end of the first line, 3 the
    // start of the second.
    for (std::uint32_t offset : {0u, 1u, 2u, 3u, 5u}) {
        const glm::vec3 caret = layout.CaretAt(offset);
        // The z of a caret is its height, so this aims at its middle, half a unit to the right,
        // where this caret is still the nearest one.
        EXPECT_EQ(layout.OffsetAt({caret.x + 0.5f, caret.y + caret.z * 0.5f}), offset) << offset;
    }
    EXPECT_GT(layout.CaretAt(3).y, layout.CaretAt(2).y);
}

TEST(LabelMarkup, TagsStyleTheTextAndAnythingElseStaysLiteral) {
    // spans counts the stretches of one style in the plain text, and literal counts the tags left
    // standing as text.
    struct Case {
        const char* in;
        const char* plain;
        std::size_t spans;
        int literal;
    };
    // In "a<b>b</b>c" the style changes twice, giving three spans over "abc". In "<<b>>" the first
    // bracket stays as text, "<b>" opens bold and the last bracket is bold text, so "<>" has two
    // spans and one literal.
    const Case cases[] = {
        {"plain", "plain", 1, 0},
        {"a<b>b</b>c", "abc", 3, 0},
        {"<color=#FF000080>red</color>", "red", 1, 0},
        {"<size=50>big</size> small", "big small", 2, 0},
        {"<b><i>x</i></b>", "x", 1, 0},
        {"<b>x</i></b>", "x</i>", 1, 1},  // a close that doesn't match the open tag
        {"</b>x", "</b>x", 1, 1},         // a close with no open
        {"<color=red>x</color>", "<color=red>x</color>", 1, 2},
        {"<size=0>x", "<size=0>x", 1, 1},
        {"<size=99999>x", "<size=99999>x", 1, 1},
        {"a < b > c", "a < b > c", 1, 1},
        {"<b", "<b", 1, 1},
        {"<<b>>", "<>", 2, 1},
        {"<script>alert(1)</script>", "<script>alert(1)</script>", 1, 2},
        {"<b>unclosed", "unclosed", 1, 0},
    };
    for (const Case& c : cases) {
        engine::MarkupResult result;
        engine::ParseLabelMarkup(c.in, result);
        EXPECT_EQ(result.plain, c.plain) << c.in;
        EXPECT_EQ(result.spans.size(), c.spans) << c.in;
        EXPECT_EQ(result.literalTags, c.literal) << c.in;
        // Walks the spans end to end: one must begin where the one before it ended and the last
        // must end with the text, so there are no gaps or overlaps. For "abc" in three spans that
        // is 0-1, 1-2, 2-3.
        std::uint32_t at = 0;
        for (const auto& span : result.spans) {
            EXPECT_EQ(span.begin, at) << c.in;
            at = span.end;
        }
        EXPECT_EQ(at, result.plain.size()) << c.in;
    }
    // Nesting stops at sixteen open tags: the seventeenth stays text.
    std::string nested;
    for (int i = 0; i < 17; ++i) nested += "<i>";
    engine::MarkupResult deep;
    engine::ParseLabelMarkup(nested + "x", deep);
    EXPECT_EQ(deep.plain, "<i>x");
    EXPECT_EQ(deep.literalTags, 1);
    engine::MarkupResult colored;
    engine::ParseLabelMarkup("<color=#11223344>x</color>", colored);
    // The tag is written red first, but the packed value holds red in its lowest byte, so 11 22 33
    // 44 reads back as 0x44332211.
    EXPECT_EQ(colored.spans[0].color, 0x44332211u);

    TextSettings off;
    TextLayout literal;
    literal.Build(Fonts(), "<b>x</b>", off, {0.0f, 0.0f});
    EXPECT_EQ(literal.Plain(), "<b>x</b>");
    TextSettings on = off;
    on.markup = true;
    TextLayout styled;
    styled.Build(Fonts(), "<b>x</b>y", on, {0.0f, 0.0f});
    EXPECT_EQ(styled.Plain(), "xy");
    // Bold is drawn with a different face, so the styled "x" and the plain "y" must not share one.
    EXPECT_NE(styled.Glyphs()[0].face, styled.Glyphs()[1].face);
}

TEST(GlyphAtlas, RasterisesEachGlyphOnceAndGrowsByPages) {
    testing_support::CountingTextureStore store;
    {
        engine::GlyphAtlas atlas(store, Fonts());
        const auto face = Fonts().PrimaryFace(Typeface::Strong);
        const auto& first = atlas.Get(face, 40, 36.0f);
        EXPECT_TRUE(first.texture);
        EXPECT_GT(first.size.x, 0.0f);
        EXPECT_LT(first.offset.y, 0.0f);  // drawn up from the baseline
        atlas.Flush();
        const int updates = store.updates;
        // Sizes are told apart in quarter steps: 36.1 x 4 is 144.4, which falls to 144, the same
        // key as 36.0, so nothing new is drawn or uploaded.
        atlas.Get(face, 40, 36.1f);  // the same quarter pixel
        atlas.Flush();
        EXPECT_EQ(store.updates, updates);
        atlas.Get(face, 40, 48.0f);
        atlas.Get(face, 41, 48.0f);
        atlas.Flush();
        EXPECT_EQ(store.updates, updates + 1) << "new glyphs of a frame go up together";
        EXPECT_EQ(store.lastFilter, engine::TextureFilter::LinearMipmapped);
        // Sixty glyphs at this size are more than one page holds, which forces the atlas to add
        // another.
        for (std::uint32_t glyph = 30; glyph < 90; ++glyph) atlas.Get(face, glyph, 200.0f);
        atlas.Flush();
        EXPECT_GE(atlas.PageCount(), 2u);
        // A page is one texture, so growing must add textures and not recreate those already in
        // use.
        EXPECT_EQ(store.creates, static_cast<int>(atlas.PageCount()));
        EXPECT_EQ(store.badSizes, 0);
        EXPECT_EQ(store.outOfBounds, 0);
    }
    // The atlas was destroyed at the end of the inner block, while the store is still alive, and
    // must have released its page textures by then.
    EXPECT_EQ(store.releases, store.creates);
}

}  // namespace
