// Amounts as the player reads them: the band is fixed before rounding, so a value just under a band's limit
// shows 1000 of the lower band; negatives are never shortened; nothing goes past Q.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ui/text/shn_converter.h"

namespace {

using ui::SHNConverter;

// Checks two ways of shortening an amount against tables of numbers and expected texts:
// GetShorthandNotation, which rounds to two decimals, and the older LookUp, which cuts to one. The
// last test pins the small steps of the older rule one by one.
struct Case {
    std::int64_t number;
    const char* shown;
};

TEST(ShortNotation, EachBandRoundsHalfUpToTwoDecimals) {
    // 1005 is 1.005K and must round up to 1.01K, although the nearest double to 1.005 lies
    // slightly below it; 1004 falls to 1.00 and loses its zeros. The lowest int64 has no positive
    // counterpart, so it cannot be negated on the way to its text.
    const Case cases[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {1000, "1K"},
        {1004, "1K"},
        {1005, "1.01K"},
        {1010, "1.01K"},
        {1499, "1.5K"},
        {1995, "2K"},
        {12'345, "12.35K"},
        {999'994, "999.99K"},
        {999'995, "1000K"},
        {999'999, "1000K"},
        {1'000'000, "1M"},
        {1'234'567, "1.23M"},
        {999'999'999, "1000M"},
        {2'500'000'000, "2.5B"},
        {1'000'000'000'000, "1T"},
        {1'000'000'000'000'000, "1Q"},
        {1'500'000'000'000'000'000, "1500Q"},
        {std::numeric_limits<std::int64_t>::max(), "9223.37Q"},
        {-5, "-5"},
        {-1500, "-1500"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(SHNConverter::GetShorthandNotation(c.number), c.shown) << c.number;
}

TEST(ShortNotation, TheOlderRuleTruncatesToOneDecimal) {
    struct LookUpCase {
        std::int64_t val;
        int count;
        const char* shown;
    };
    // The caller passes the digit count along with the value. Cutting makes 1250 into 1.2K, and
    // 999'999 stays 999.9K.
    const LookUpCase cases[] = {
        {999, 3, "999"},
        {1000, 4, "1K"},
        {1250, 4, "1.2K"},
        {1234, 4, "1.2K"},
        {999'999, 6, "999.9K"},
        {1'000'000'000'000, 13, "1T"},
        {1'000'000'000'000'000, 16, "1KT"},
        {42, 25, "42"},  // more digits than an amount has: shown in full
    };
    for (const LookUpCase& c : cases) EXPECT_EQ(SHNConverter::LookUp(c.val, c.count), c.shown) << c.val;
}

TEST(ShortNotation, TheOlderRulesSteps) {
    // Gives the largest multiple of three below the digit count: 7 digits give 6, leaving one
    // digit in front, while 6 give 3, leaving three.
    EXPECT_EQ(SHNConverter::roundToThree(4), 3);
    EXPECT_EQ(SHNConverter::roundToThree(6), 3);
    EXPECT_EQ(SHNConverter::roundToThree(7), 6);
    EXPECT_EQ(SHNConverter::IntSymbol(12), 4);
    EXPECT_EQ(SHNConverter::Symbol(6), "Qn");
    EXPECT_EQ(SHNConverter::Symbol(9), "");
    EXPECT_EQ(SHNConverter::numberOfTs(12), 0);
    EXPECT_EQ(SHNConverter::numberOfTs(27), 2);
    EXPECT_EQ(SHNConverter::GetTs(2), "TT");
    EXPECT_EQ(SHNConverter::RemoveAfterDotIfNecc(0), "");
}

}  // namespace
