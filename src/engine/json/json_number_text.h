#pragma once
// The number and text conversions that the JSON reader and writer share, so that a number written as text
// reads back as the same number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole number a double holds exactly, if it holds one within 64 bits.
std::optional<std::int64_t> IntegerOfDouble(double number);
// A whole number written as decimal text ("12", "-3", also "12.0" or "1e3"); nothing else, no spaces.
std::optional<std::int64_t> IntegerOfText(std::string_view text);
// A finite number written as decimal text.
std::optional<double> DoubleOfText(std::string_view text);
// The shortest text that reads back as the same double.
std::string TextOfDouble(double number);

}  // namespace engine
