#pragma once
// Standard Base64 (RFC 4648, with padding), for pictures that travel as text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::string EncodeBase64(std::span<const std::uint8_t> bytes);
// Null when the text is not Base64 (white space is skipped).
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace core
