/*
 * Packs bytes into 24-bit groups written as four 6-bit characters, and unpacks them again. Both
 * directions rest on kAlphabet, from which the reverse table is computed, so the two can't drift
 * apart. A last group of one or two bytes is handled after the main loop on each side.
 */
#include "core/frame/base64.h"

#include <array>

namespace core {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time; -1 marks a byte outside the alphabet, which is why the element type is
// signed.
constexpr std::array<std::int8_t, 256> kValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}();

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(group >> shift) & 63];
    }
    const std::size_t left = bytes.size() - i;
    if (left > 0) {
        // The missing bytes count as zero bits. The single byte 77 gives the values 19 and 16, so
        // "TQ", and two "=" fill the group.
        std::uint32_t group = bytes[i] << 16;
        if (left == 2) group |= bytes[i + 1] << 8;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;
    int padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const std::int8_t value = kValues[static_cast<unsigned char>(c)];
        // The cast to unsigned char above keeps bytes over 127 from becoming a negative index.
        if (value < 0 || padding > 0) return std::nullopt;  // a stray byte, or data after the padding
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            out.push_back(static_cast<std::uint8_t>(group >> 8));
            out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            count = 0;
        }
    }
    // One leftover character holds only 6 bits, too few for a byte. Padding may be left out, but
    // when present it has to complete the group of four: "TQ" and "TQ==" pass, "TQ=" doesn't.
    if (count == 1 || padding > 2 || (padding > 0 && count + padding != 4)) return std::nullopt;
    // Two characters hold 12 bits, of which the upper 8 are the byte: "TQ" is 19 * 64 + 16 = 1232,
    // and 1232 >> 4 = 77.
    if (count == 2) out.push_back(static_cast<std::uint8_t>(group >> 4));
    if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(group >> 10));
        out.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return out;
}

}  // namespace core
