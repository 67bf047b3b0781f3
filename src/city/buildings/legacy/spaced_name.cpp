#include "city/buildings/legacy/spaced_name.h"

#include <array>
#include <charconv>
#include <regex>

namespace city::legacy {

std::string SpacedName(std::string_view name) {
    static const std::regex lowerThenUpper("([a-z])_?([A-Z])");
    return std::regex_replace(std::string(name), lowerThenUpper, "$1 $2");
}

std::string PlainNumber(float value) {
    // Fixed notation, so that a large amount is written out in digits rather than with an exponent.
    std::array<char, 64> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    return {digits.data(), result.ptr};
}

}  // namespace city::legacy
