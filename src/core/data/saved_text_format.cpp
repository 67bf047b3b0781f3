/*
 * Wraps a text in a small binary envelope and takes it out again. The envelope is a header byte,
 * four 32-bit integers, a string mark with an id, the text's length, the text itself and an end
 * byte. Decoding accepts only what encoding writes: it walks the bytes with one position, `at`,
 * and stops with a reason at the first mismatch, so the two functions must be changed together.
 */
#include "core/data/saved_text_format.h"

#include <array>
#include <cstdint>

namespace core {
namespace {

constexpr std::uint8_t kStreamHeader = 0x00;
constexpr std::uint8_t kStringObject = 0x06;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::int32_t kRootId = 1;
constexpr std::size_t kMaxLengthBytes = 5;

void PutInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first, whatever the machine's own order: 1 becomes 01 00 00 00, and -1 becomes
    // four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

bool TakeInt(std::string_view bytes, std::size_t& at, std::int32_t& value) {
    // `at` must not be past the end, or the unsigned subtraction would wrap to a huge number and
    // the check would pass.
    if (bytes.size() - at < 4) return false;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    value = static_cast<std::int32_t>(bits);
    at += 4;
    return true;
}

bool Fail(std::string* why, const char* reason) {
    if (why != nullptr) *why = reason;
    return false;
}

}  // namespace

std::string EncodeSavedText(std::string_view text) {
    std::string out;
    // The fixed parts take 1 + 16 + 1 + 4 + 1 = 23 bytes and the length at most 5, which makes 28.
    out.reserve(text.size() + 28);
    out += static_cast<char>(kStreamHeader);
    PutInt(out, kRootId);
    PutInt(out, -1);
    PutInt(out, 1);
    PutInt(out, 0);
    out += static_cast<char>(kStringObject);
    PutInt(out, kRootId);
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 is written as
    // AC 02. The loop tests at its end so that an empty text still gets its one zero byte.
    do {
        std::uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        out += static_cast<char>(group);
    } while (length != 0);
    out.append(text);
    out += static_cast<char>(kMessageEnd);
    return out;
}

std::optional<std::string> DecodeSavedText(std::string_view bytes, std::string* why) {
    std::size_t at = 0;
    std::int32_t root = 0, header = 0, major = 0, minor = 0, id = 0;
    if (bytes.empty() || static_cast<std::uint8_t>(bytes[0]) != kStreamHeader) {
        Fail(why, "the stream does not start with its header");
        return std::nullopt;
    }
    at = 1;
    if (!TakeInt(bytes, at, root) || !TakeInt(bytes, at, header) || !TakeInt(bytes, at, major) ||
        !TakeInt(bytes, at, minor)) {
        Fail(why, "the stream header is cut short");
        return std::nullopt;
    }
    if (root != kRootId || header != -1) {
        Fail(why, "the stream header is not the one of a stored text");
        return std::nullopt;
    }
    if (major != 1 || minor != 0) {
        Fail(why, "an unknown stream version");
        return std::nullopt;
    }
    const bool stringObject = at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) == kStringObject;
    // This may step past the end, but `stringObject` is then false and the condition below stops
    // before TakeInt.
    ++at;
    if (!stringObject || !TakeInt(bytes, at, id) || id != root) {
        Fail(why, "the root object is not one text");
        return std::nullopt;
    }
    std::uint64_t length = 0;
    for (std::size_t i = 0;; ++i) {
        if (i == kMaxLengthBytes || at >= bytes.size()) {
            Fail(why, "the text's length is malformed");
            return std::nullopt;
        }
        const auto group = static_cast<std::uint8_t>(bytes[at++]);
        length |= static_cast<std::uint64_t>(group & 0x7F) << (7 * i);
        if ((group & 0x80) == 0) {
            // 85 00 would also mean 5, which encoding writes as 05 alone. A single 00 is allowed,
            // being the length of an empty text.
            if (group == 0 && i > 0) {  // a longer spelling of a shorter length: never written so
                Fail(why, "the text's length is malformed");
                return std::nullopt;
            }
            break;
        }
    }
    // The extra 1 is the end byte, so `bytes[at]` below is in range even when the text fills the
    // rest.
    if (length > 0x7FFFFFFF || bytes.size() - at < length + 1) {
        Fail(why, "the text is cut short");
        return std::nullopt;
    }
    std::string text(bytes.substr(at, length));
    at += length;
    // The second test refuses anything that follows the end byte.
    if (static_cast<std::uint8_t>(bytes[at]) != kMessageEnd || at + 1 != bytes.size()) {
        Fail(why, "the stream does not end after the text");
        return std::nullopt;
    }
    return text;
}

}  // namespace core
