/*
 * Converts between numbers and decimal text through std::from_chars and fmt. IntegerOfText tries
 * the plain integer form first and goes by way of DoubleOfText and IntegerOfDouble for spellings
 * such as "1e3".
 */
#include "engine/json/json_number_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

std::optional<std::int64_t> IntegerOfDouble(double number) {
    // 2^63 is exact as a double; every double below it in size converts without overflow.
    constexpr double kLimit = 9223372036854775808.0;
    // The lower bound is allowed and the upper is not: -2^63 fits in 64 signed bits, 2^63 doesn't,
    // and the cast below is undefined for what doesn't fit.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -kLimit || number >= kLimit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

std::optional<std::int64_t> IntegerOfText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t number = 0;
    const char* first = text.begin();
    const char* end = text.end();
    auto [stop, error] = std::from_chars(first, end, number);
    if (error == std::errc() && stop == end) return number;
    // Without this, "-9223372036854775809" would round to -2^63 as a double and be accepted.
    if (error == std::errc::result_out_of_range) return std::nullopt;
    if (std::optional<double> decimal = DoubleOfText(text)) return IntegerOfDouble(*decimal);
    return std::nullopt;
}

std::optional<double> DoubleOfText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double number = 0.0;
    const char* first = text.begin();
    const char* end = text.end();
    auto [stop, error] = std::from_chars(first, end, number, std::chars_format::general);
    // from_chars also reads "inf" and "nan", hence the finite test.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string TextOfDouble(double number) { return fmt::format("{}", number); }

}  // namespace engine
