// The strict scanner under the socket's frames: what it accepts, how it cuts, and that errors change nothing.
#include "engine/net/json_scan.h"

#include <gtest/gtest.h>

namespace {

using engine::DecodeJsonString;
using engine::SplitJsonArray;
using engine::ValidateJson;

// Runs the JSON scanner over tables of good and bad text, where a null result means accepted and
// anything else is an error. ValidateJson applies the whole grammar, the Split functions also hand
// back the raw pieces, and CutJsonArray finds the same boundaries while checking less inside
// containers. Pieces are appended to the caller's vector, so the array tests seed it with a
// marker: success must add behind it and failure must add nothing. The pieces are string views, so
// the scanned text has to stay alive while they are compared.
TEST(JsonScanTest, AcceptsExactlyTheJsonGrammar) {
    const std::vector<std::string> good = {
        "0",
        "-0",
        "12.5e-3",
        "1E+2",
        "true",
        "false",
        "null",
        R"("")",
        R"("\u00e9\ud83d\ude00\n\"\\\/")",
        "\"h\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"",
        " [ 1 , {\"a\" : [ ] } ] ",
        "{}",
        "[]",
    };
    for (const auto& text : good) EXPECT_EQ(ValidateJson(text), nullptr) << text;
    // The last entry is built with an explicit length of 5 because it contains a zero byte, at
    // which a plain literal would be cut off.
    const std::vector<std::string> bad = {
        "",
        " ",
        "01",
        "1.",
        ".5",
        "-",
        "1e",
        "+1",
        "tru",
        "nul",
        "True",
        "NaN",
        "[1,]",
        "[,1]",
        "{\"a\"}",
        "{a:1}",
        "{\"a\":1,}",
        "[1 2]",
        "\"open",
        "\"tab\there\"",
        "\"\\x\"",
        "\"\\u12g4\"",
        "1 2",
        "[1]]",
        "\"\xc0\xaf\"",          // an overlong slash
        "\"\xed\xa0\x80\"",      // an encoded surrogate
        "\"\xf4\x90\x80\x80\"",  // past U+10FFFF
        "\"\xe2\x82\"",          // cut short
        "\"\x80\"",
        std::string("\"a\0b\"", 5),
    };
    for (const auto& text : bad) EXPECT_NE(ValidateJson(text), nullptr) << text;
}

TEST(JsonScanTest, FindsTheByteThatMattersAtAnyPlaceInALongString) {
    // The scan reads eight bytes at a time: each kind of byte that needs a look, at every offset.
    for (std::size_t at = 0; at < 20; ++at) {
        const std::string plain(20, 'a');
        // Puts inner after at plain bytes and the rest of the 20 behind it, so it falls on each
        // position within an eight-byte block, including across a block's edge for the longer
        // sequences.
        auto with = [&](std::string_view inner) {
            return "\"" + plain.substr(0, at) + std::string(inner) + plain.substr(at) + "\"";
        };
        // The last entry closes the string early and leaves stray text behind it; \xc3 is a lead
        // byte whose continuation never comes.
        for (const char* bad : {"\x01", "\x1f", "\n", "\xff", "\xc3", "\\q", "\"x"}) {
            EXPECT_NE(ValidateJson(with(bad)), nullptr) << at << " " << bad;
        }
        // \x7f is allowed unescaped: the control characters JSON forbids in strings end at \x1f.
        for (const char* good : {"\x7f", " ", "\xc3\xa9", "\xe2\x82\xac", "\\\"", "\\u00e9", "~"}) {
            EXPECT_EQ(ValidateJson(with(good)), nullptr) << at << " " << good;
        }
    }
}

TEST(JsonScanTest, SplitsAnArrayIntoTheRawTextOfEachElement) {
    std::vector<std::string_view> elements{"kept"};
    // The comma and bracket inside "a,b]" and the nested [1,2] must not split anything, and the
    // spaces around elements must not end up in the pieces.
    const std::string text = R"( ["afterbuildingcompleted" , {"plot_id":"rural_7","n":[1,2]},-3.5, "a,b]" ,null] )";
    ASSERT_EQ(SplitJsonArray(text, elements), nullptr);
    EXPECT_EQ(elements,
              (std::vector<std::string_view>{"kept", R"("afterbuildingcompleted")",
                                             R"({"plot_id":"rural_7","n":[1,2]})", "-3.5", R"("a,b]")", "null"}));
    std::vector<std::pair<std::string_view, std::string_view>> members;
    ASSERT_EQ(engine::SplitJsonObject(R"({"sid":"x1","pingInterval":25000})", members), nullptr);
    ASSERT_EQ(members.size(), 2u);
    // Keys come back raw as well, with their quotes still on.
    EXPECT_EQ(members[1].first, R"("pingInterval")");
    EXPECT_EQ(members[1].second, "25000");
}

TEST(JsonScanTest, ErrorsAndLimitsLeaveTheOutputAlone) {
    std::vector<std::string_view> elements{"kept"};
    // "[1,2," fails only after two complete elements, so elements can't be left in the vector as
    // they are found.
    for (const std::string text : {"[1,2,", "{\"a\":1}", "[1] x", "[\"\xff\"]", "", "1"}) {
        EXPECT_NE(SplitJsonArray(text, elements), nullptr) << text;
        EXPECT_EQ(elements, std::vector<std::string_view>{"kept"}) << text;
    }
    const std::string deep = std::string(10, '[') + std::string(10, ']');
    // The limit is inclusive: ten nested arrays pass with 10 and fail with 9.
    EXPECT_EQ(ValidateJson(deep, {10}), nullptr);
    EXPECT_NE(ValidateJson(deep, {9}), nullptr);
    EXPECT_EQ(SplitJsonArray(deep, elements, {10}), nullptr);
    EXPECT_NE(SplitJsonArray(deep, elements, {9}), nullptr);
    const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_NE(ValidateJson(tooDeep), nullptr) << "depth is bounded, not the stack";
}

// The socket's frames are cut with the grammar inside each element left to its reader, but the cut itself must
// still find the true boundaries and refuse a frame whose shape is broken.
TEST(JsonScanTest, CutsAnArrayByItsShapeAndLeavesTheGrammarInsideToTheReader) {
    std::vector<std::string_view> elements{"kept"};
    // The object holds brackets and an escaped quote inside a string, which must not count as
    // structure, and the bad literal tru, which the cut lets through.
    const std::string text = R"( ["ev", {"s":"a,b]}\"[{","n":[1,{"x":tru}]} , 12 ,"\u00e9"] )";
    ASSERT_EQ(engine::CutJsonArray(text, elements), nullptr);
    EXPECT_EQ(elements, (std::vector<std::string_view>{"kept", R"("ev")", R"({"s":"a,b]}\"[{","n":[1,{"x":tru}]})",
                                                       "12", R"("\u00e9")"}));
    // Index 2 is the object, since the marker takes index 0.
    EXPECT_NE(ValidateJson(elements[2]), nullptr) << "the inner grammar is not the cut's to check";

    // Even without the inner grammar, brackets must pair by kind: in the eighth entry a brace
    // tries to close an array.
    const std::string broken[] = {
        "[1,2,",
        "[1,,2]",
        "[,]",
        "[1 2]",
        "[1] x",
        "",
        "{\"a\":1}",
        "[{\"a\":[1}]",
        "[{\"a\":\"x]",
        "[[1]",
        "[\"\xff\"]",        // a string at the top level is checked in full
        "[\"a\\q\"]",        // and so are its escapes
        "[{\"a\":1}\"b\"]",  // text right after a container
        "[1\"b\"]",
    };
    for (const std::string& bad : broken) {
        EXPECT_NE(engine::CutJsonArray(bad, elements), nullptr) << bad;
        // Five is the marker plus the four elements of the successful cut above.
        EXPECT_EQ(elements.size(), 5u) << bad;
    }
    const std::string deep = std::string(10, '[') + std::string(10, ']');
    // The outer array counts as a level too, so the limits behave as they do in the other
    // scanners.
    EXPECT_EQ(engine::CutJsonArray(deep, elements, {10}), nullptr);
    EXPECT_NE(engine::CutJsonArray(deep, elements, {9}), nullptr);
    const std::string tooDeep = "[" + std::string(100000, '{') + std::string(100000, '}') + "]";
    EXPECT_NE(engine::CutJsonArray(tooDeep, elements), nullptr) << "depth is bounded, not the stack";
}

TEST(JsonScanTest, DecodesAndQuotesStrings) {
    struct Case {
        std::string raw;
        std::string text;
    };
    const std::vector<Case> cases = {
        {R"("plain")", "plain"},
        {R"("a\"b\\c\/d\b\f\n\r\t")", "a\"b\\c/d\b\f\n\r\t"},
        {R"("\u00e9\u20ac")", "\xc3\xa9\xe2\x82\xac"},
        {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
        {R"("\ud83d-")", "\xef\xbf\xbd-"},  // a lone surrogate
        {R"("<b>x</b>")", "<b>x</b>"},
    };
    for (const auto& c : cases) {
        // Starts with old content to show that decoding replaces the output and doesn't append to
        // it.
        std::string out = "old";
        ASSERT_TRUE(DecodeJsonString(c.raw, out)) << c.raw;
        EXPECT_EQ(out, c.text) << c.raw;
        std::string back;
        ASSERT_TRUE(DecodeJsonString(engine::QuoteJsonString(c.text), back));
        EXPECT_EQ(back, c.text);
    }
    std::string out = "old";
    // The input must be exactly one string token. Even a space after the closing quote is refused,
    // and the output keeps its old value.
    for (const std::string raw : {"plain", "\"open", "\"a\" ", "\"\\q\"", "1"}) {
        EXPECT_FALSE(DecodeJsonString(raw, out)) << raw;
        EXPECT_EQ(out, "old");
    }
    // The length of 3 covers a, the control byte and the quote; the last two must come out
    // escaped.
    EXPECT_EQ(engine::QuoteJsonString(std::string("a\x01\"", 3)), R"("a\u0001\"")");
}

}  // namespace
