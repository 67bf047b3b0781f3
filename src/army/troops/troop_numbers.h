#pragma once
// The number rules shared by the troop screens: whole numbers typed by the player, and slider quantities
// rounded to the nearest integer with halves to the even neighbour.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace army {

// The text as a signed whole number, spaces round it allowed; none when it is not one or does not fit.
template <class Int = std::int64_t>
std::optional<Int> ParseWhole(std::string_view text);

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline double RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return down + 1.0;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

}  // namespace army

#include <charconv>

namespace army {

template <class Int>
std::optional<Int> ParseWhole(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace army
