/*
 * Checks the two text helpers of the command driver: one cuts a typed line into words by
 * shell-like quoting, the other turns text into a JSON string literal.
 */
#include "support/command_line.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(DriverCommandLine, SplitsLikeAShell) {
    struct Case {
        std::string line;
        Words words;
    };
    // Quotes hold words together and are dropped, a backslash keeps the next space or quote, and
    // '' still counts as a word, though an empty one.
    for (const Case& each : std::vector<Case>{
             {"tap OK", {"tap", "OK"}},
             {"  type 'Name field'  \"Sir \\\"Bold\\\"\" ", {"type", "Name field", "Sir \"Bold\""}},
             {"login new@varnholt.test var\\ nholt", {"login", "new@varnholt.test", "var nholt"}},
             {"wait ''", {"wait", ""}},
             {"tap-at 10 20", {"tap-at", "10", "20"}},
         }) {
        auto words = support::SplitCommandLine(each.line);
        ASSERT_TRUE(words) << each.line;
        EXPECT_EQ(*words, each.words) << each.line;
    }
    // A quote left open gives no result at all, not the words read so far.
    EXPECT_FALSE(support::SplitCommandLine("tap 'open"));
    EXPECT_FALSE(support::SplitCommandLine("tap \"open"));
}

TEST(DriverCommandLine, QuotesAnyTextAsJson) {
    EXPECT_EQ(support::JsonQuoted("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    // Letters beyond ASCII pass through as they are; only quotes, backslashes and control
    // characters are escaped.
    EXPECT_EQ(support::JsonQuoted("Château"), "\"Château\"");
}

}  // namespace
