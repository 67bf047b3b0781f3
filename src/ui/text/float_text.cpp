/*
 * Formats a float in a stack buffer, independent of the locale.
 */
#include "ui/text/float_text.h"

#include <array>
#include <charconv>

namespace ui {

std::string ShortestFloatText(float value) {
    std::array<char, 48> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return "0";
    // `to_chars` writes no terminator, so `end` bounds the text.
    return {text.data(), end};
}

}  // namespace ui
