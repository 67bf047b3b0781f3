#pragma once
// Reading UTF-8 one character at a time; a broken sequence reads as U+FFFD and moves on by one byte.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Decodes the character at `at` and moves `at` past it. `at` must be below text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& at);
// The length of the valid UTF-8 sequence at `at` (1 for ASCII), or 0 when the bytes there are not one:
// a stray or overlong sequence, a surrogate, a value past U+10FFFF or a sequence cut short.
std::size_t ValidUtf8Length(std::string_view text, std::size_t at);
// Appends a character's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t codepoint);
// The start of the character before `at` (0 at the start).
std::size_t PreviousUtf8(std::string_view text, std::size_t at);
// Number of characters.
std::size_t CountUtf8(std::string_view text);

}  // namespace engine
