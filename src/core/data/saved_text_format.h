#pragma once
// The byte layout of a local file: one text inside a small binary record stream that files already on
// devices use. A stream header (kind 0x00, root id 1, header id -1, version 1.0), one string object (kind
// 0x06, id 1, the length in 7-bit groups least significant first, the UTF-8 bytes) and the end (0x0B). All
// integers are little-endian signed 32-bit.
//
// "abc" is the 27 bytes 00 01000000 FFFFFFFF 01000000 00000000 06 01000000 03 616263 0B.

#include <optional>
#include <string>
#include <string_view>

namespace core {

std::string EncodeSavedText(std::string_view text);
// The text, or nothing when the bytes are not exactly one such stream (`why` says what is wrong).
std::optional<std::string> DecodeSavedText(std::string_view bytes, std::string* why = nullptr);

}  // namespace core
