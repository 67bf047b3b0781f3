/*
 * Turns whole amounts into short text with a band letter, in integer arithmetic, so no
 * floating-point error can shift a digit. GetShorthandNotation picks a band from kBands and rounds
 * to two decimals. LookUp works from a digit count instead: its helpers turn the count into a
 * power of ten, and that into a letter and extra T's.
 */
#include "ui/text/shn_converter.h"

#include <array>

#include "engine/base/log.h"

namespace ui {

namespace {

struct Band {
    std::uint64_t power;
    char suffix;
};

// Highest first: the first band whose power the amount reaches is the one shown.
constexpr std::array<Band, 5> kBands = {{
    {1'000'000'000'000'000ULL, 'Q'},
    {1'000'000'000'000ULL, 'T'},
    {1'000'000'000ULL, 'B'},
    {1'000'000ULL, 'M'},
    {1'000ULL, 'K'},
}};

constexpr int kLargestPower = 18;  // 10^18 is the largest power of ten a signed 64-bit value holds

// The exponent must be at most 18, as the next power overflows; LookUp checks this before it
// calls.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// Division rounding towards minus infinity, with the matching non-negative remainder.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    // C++ division truncates towards zero: -1500 / 1000 gives -1, and the step down makes it -2,
    // with 500 as the remainder.
    if (value % divisor != 0 && value < 0) --quotient;
    return quotient;
}

}  // namespace

std::string SHNConverter::GetShorthandNotation(std::int64_t number) {
    if (number < 1000) return std::to_string(number);
    const auto amount = static_cast<std::uint64_t>(number);
    for (const Band& band : kBands) {
        if (amount < band.power) continue;
        // Exact decimal division, rounded half away from zero at the second decimal.
        std::uint64_t whole = amount / band.power;
        const std::uint64_t rest = amount % band.power;
        // For 1,234,567 the rest is 234,567, which gives 23 hundredths and so 1.23M. The product
        // stays below 10^17, as rest is below the largest band's 10^15.
        std::uint64_t hundredths = rest * 100 / band.power;
        if ((rest * 100 % band.power) * 2 >= band.power) ++hundredths;
        // Rounding can fill the last hundredth: 1,999 has 99 with 900 left over, which becomes 100
        // and carries to 2K.
        if (hundredths == 100) {
            ++whole;
            hundredths = 0;
        }
        std::string text = std::to_string(whole);
        if (hundredths != 0) {
            text += '.';
            text += static_cast<char>('0' + hundredths / 10);
            // A trailing zero is dropped but a leading one stays: 1,500 gives 1.5K and 1,050 gives
            // 1.05K.
            if (hundredths % 10 != 0) text += static_cast<char>('0' + hundredths % 10);
        }
        text += band.suffix;
        return text;
    }
    return std::to_string(number);  // not reached: the last band starts at 1000
}

std::string SHNConverter::LookUp(std::int64_t val, int count) {
    if (count < 4) return std::to_string(val);
    const int power = roundToThree(count);
    engine::Log("short notation of {}: power {}", val, power);
    if (power > kLargestPower) {
        engine::LogWarning("short notation: {} digits is more than a 64-bit amount has; shown in full", count);
        return std::to_string(val);
    }
    const std::int64_t divisor = PowerOfTen(power);
    const std::int64_t whole = FloorDiv(val, divisor);
    // The first digit of the remainder, cut and not rounded: 1,290,000 with count 7 has power 6,
    // remainder 290,000 and digit 2, so 1.2M.
    const std::int64_t decimal = (val - whole * divisor) / PowerOfTen(power - 1);
    const std::string letter = Symbol(IntSymbol(power));
    const std::string repeats = GetTs(numberOfTs(power));
    engine::Log("short notation: whole {}, decimal {}, letter {}, repeats {}", whole, decimal, letter, repeats);
    return std::to_string(whole) + RemoveAfterDotIfNecc(decimal) + letter + repeats;
}

int SHNConverter::roundToThree(int count) {
    const int over = count % 3;
    return count - (over == 0 ? 3 : over);
}

std::string SHNConverter::RemoveAfterDotIfNecc(std::int64_t decimal) {
    return decimal == 0 ? std::string() : "." + std::to_string(decimal);
}

int SHNConverter::IntSymbol(int power) {
    const int symbol = (power / 3) % 4;
    return symbol == 0 ? 4 : symbol;
}

std::string SHNConverter::Symbol(int symbol) {
    switch (symbol) {
        case 1:
            return "K";
        case 2:
            return "M";
        case 3:
            return "B";
        case 4:
            return "T";
        case 5:
            return "Q";
        case 6:
            return "Qn";
        default:
            return {};
    }
}

int SHNConverter::numberOfTs(int power) {
    // Each full twelve digits adds a T, but a multiple of 12 already has T as its letter: power 12
    // gives T with none extra, power 15 gives K with one, so KT.
    const int repeats = power / 12;
    return (power / 3) % 4 == 0 ? repeats - 1 : repeats;
}

std::string SHNConverter::GetTs(int num) {
    return num > 0 ? std::string(static_cast<std::size_t>(num), 'T') : std::string();
}

}  // namespace ui
