/*
 * Checks JSON text against the grammar, cuts arrays and objects into views of the original text,
 * and converts single strings both ways. A Scanner moves one pointer forward through the text;
 * when a step fails it sets error and returns false, and the callers pass that straight up.
 * ScanContainer drives it over a top-level container, either in full through Value or by shape
 * through SkimValue, and hands each element to a callback as it goes. The functions that split and
 * cut therefore take back what they appended when a later part fails.
 */
#include "engine/net/json_scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// countr_zero finds the lowest set bit, which belongs to the earliest byte of the text only when
// the first byte loads into the lowest bits.
static_assert(std::endian::native == std::endian::little, "the string scan reads eight bytes at a time, lowest first");

// Multiplying kOnes by a byte value repeats it in all eight bytes: kOnes * 0x22 is
// 0x2222222222222222.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// 0x80 in each byte of `word` that is zero, and nothing else (no borrows between bytes).
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
    // The sum stays inside its byte, at most 0x7F + 0x7F = 0xFE, and its top bit is set when one
    // of the low seven bits was. A byte of 0x00 ends as ~0x7F = 0x80, while 0x01 gives 0x80, then
    // ~0xFF = 0.
    constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7Full;
    return ~(((word & kLows) + kLows) | word | kLows);
}

// 0x80 in each byte of eight bytes of a string's body that needs a closer look: the quote, the backslash, a
// control character or the start of a multi-byte character.
constexpr std::uint64_t SpecialBytes(std::uint64_t word) {
    // XOR turns a byte equal to the wanted character into zero, which ZeroBytes then marks.
    // Masking with 0xE0 leaves zero just for bytes below 0x20, and kHighs picks those of 0x80 and
    // above.
    return ZeroBytes(word ^ (kOnes * '"')) | ZeroBytes(word ^ (kOnes * '\\')) | ZeroBytes(word & (kOnes * 0xE0)) |
           (word & kHighs);
}

// 0x80 in each byte of eight bytes between strings that a skim must look at: the quote and the four brackets
// (and, harmlessly, a few letters that share their bits: Y, _, y and DEL).
constexpr std::uint64_t StructuralBytes(std::uint64_t word) {
    // OR with 0x26 folds the four brackets onto one value: 0x5B, 0x5D, 0x7B and 0x7D all become
    // 0x7F, so a single test finds them.
    return ZeroBytes(word ^ (kOnes * '"')) | ZeroBytes((word | (kOnes * 0x26)) ^ (kOnes * 0x7F));
}

bool IsHex(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Walks one value at a time; on failure `error` says why and the position is meaningless.
struct Scanner {
    const char* at;
    const char* end;
    int maxDepth;
    JsonScanError error = nullptr;

    bool Fail(JsonScanError why) {
        error = why;
        return false;
    }

    void SkipSpace() {
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    }

    // depth counts the containers already around this value, so a container found here is entered
    // at depth + 1. White space is not skipped, as the caller has done that. A character that
    // starts nothing else goes to Number, which reports it if it starts no number either.
    bool Value(int depth) {
        if (at >= end) return Fail("a value is missing");
        switch (*at) {
            case '"':
                return String();
            case '[':
                return Array(depth + 1);
            case '{':
                return Object(depth + 1);
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }

    bool Word(std::string_view word) {
        // The length is compared first so that memcmp stays inside the text. What follows the word
        // is left to the caller: in truex the x is refused there.
        if (static_cast<std::size_t>(end - at) < word.size() || std::memcmp(at, word.data(), word.size()) != 0) {
            return Fail("an unknown word");
        }
        at += word.size();
        return true;
    }

    bool Digits() {
        const char* start = at;
        while (at < end && *at >= '0' && *at <= '9') ++at;
        return at > start;
    }

    bool Number() {
        if (at < end && *at == '-') ++at;
        if (at >= end) return Fail("a number is cut short");
        // A leading zero stands alone: in 012 the number ends after the 0, and the caller then
        // refuses the 1.
        if (*at == '0') {
            ++at;
        } else if (*at >= '1' && *at <= '9') {
            Digits();
        } else {
            return Fail("an unexpected character");
        }
        if (at < end && *at == '.') {
            ++at;
            if (!Digits()) return Fail("a number has no digits after its point");
        }
        if (at < end && (*at == 'e' || *at == 'E')) {
            ++at;
            if (at < end && (*at == '+' || *at == '-')) ++at;
            if (!Digits()) return Fail("a number has no digits in its exponent");
        }
        return true;
    }

    // One UTF-8 sequence that starts with a byte of 0x80 or above.
    bool Utf8() {
        // low and high bound the second byte only; later bytes must lie in 0x80 to 0xBF. Leads
        // from 0x80 to 0xC1 and above 0xF4 start no valid sequence. ED A0 80, for example, would
        // be a surrogate and fails because A0 is above 0x9F.
        const auto lead = static_cast<unsigned char>(*at);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // no overlong forms
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
        } else {
            return Fail("text is not UTF-8");
        }
        if (end - at < length) return Fail("text is not UTF-8");
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(at[i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return Fail("text is not UTF-8");
        }
        at += length;
        return true;
    }

    // Expects at on the opening quote. The inner loop jumps over plain bytes eight at a time; the
    // code below it handles the one byte where it stopped, or the last seven or fewer one by one.
    bool String() {
        ++at;  // the opening quote
        while (true) {
            while (end - at >= 8) {
                std::uint64_t word;
                std::memcpy(&word, at, 8);
                if (const std::uint64_t special = SpecialBytes(word)) {
                    // The mark sits in the top bit of its byte, so dividing by eight gives the
                    // byte's index: a mark in byte 3 is bit 31, and 31 / 8 = 3.
                    at += std::countr_zero(special) / 8;  // straight to the first byte that matters
                    break;
                }
                at += 8;
            }
            if (at >= end) return Fail("a string is not closed");
            const auto c = static_cast<unsigned char>(*at);
            if (c == '"') {
                ++at;
                return true;
            }
            if (c == '\\') {
                if (end - at < 2) return Fail("a string is not closed");
                const char escaped = at[1];
                if (escaped == 'u') {
                    if (end - at < 6 || !IsHex(at[2]) || !IsHex(at[3]) || !IsHex(at[4]) || !IsHex(at[5])) {
                        return Fail("a bad \\u escape");
                    }
                    at += 6;
                } else if (std::strchr("\"\\/bfnrt", escaped) != nullptr && escaped != '\0') {
                    // The test against zero is needed because strchr also matches the end of its
                    // own list.
                    at += 2;
                } else {
                    return Fail("a bad escape");
                }
            } else if (c < 0x20) {
                return Fail("a control character inside a string");
            } else if (c >= 0x80) {
                if (!Utf8()) return false;
            } else {
                ++at;
            }
        }
    }

    // Expects at on the bracket. depth includes this array: with maxDepth 1, [1] passes and [[1]]
    // fails at the inner bracket. The empty array is handled first, so that after a comma a value
    // must follow and [1,] is refused.
    bool Array(int depth) {
        if (depth > maxDepth) return Fail("nested too deeply");
        ++at;
        SkipSpace();
        if (at < end && *at == ']') {
            ++at;
            return true;
        }
        while (true) {
            SkipSpace();
            if (!Value(depth)) return false;
            SkipSpace();
            if (at >= end) return Fail("an array is not closed");
            if (*at == ']') {
                ++at;
                return true;
            }
            if (*at != ',') return Fail("a comma is missing in an array");
            ++at;
        }
    }

    bool Object(int depth) {
        if (depth > maxDepth) return Fail("nested too deeply");
        ++at;
        SkipSpace();
        if (at < end && *at == '}') {
            ++at;
            return true;
        }
        while (true) {
            SkipSpace();
            if (at >= end || *at != '"') return Fail("a key is missing");
            if (!String()) return false;
            SkipSpace();
            if (at >= end || *at != ':') return Fail("a colon is missing");
            ++at;
            SkipSpace();
            if (!Value(depth)) return false;
            SkipSpace();
            if (at >= end) return Fail("an object is not closed");
            if (*at == '}') {
                ++at;
                return true;
            }
            if (*at != ',') return Fail("a comma is missing in an object");
            ++at;
        }
    }

    // Passes over a string inside a skimmed container, finding only its end: its escapes and UTF-8 are checked
    // with the rest of the element's grammar when the element is read.
    bool SkipString() {
        ++at;  // the opening quote
        while (true) {
            while (end - at >= 8) {
                std::uint64_t word;
                std::memcpy(&word, at, 8);
                if (const std::uint64_t special = ZeroBytes(word ^ (kOnes * '"')) | ZeroBytes(word ^ (kOnes * '\\'))) {
                    at += std::countr_zero(special) / 8;
                    break;
                }
                at += 8;
            }
            if (at >= end) return Fail("a string is not closed");
            if (*at == '"') {
                ++at;
                return true;
            }
            if (*at == '\\') {
                if (end - at < 2) return Fail("a string is not closed");
                at += 2;
            } else {
                ++at;
            }
        }
    }

    // Passes over one container without checking the grammar inside it, only that its strings close and that its
    // brackets match and stay within the depth limit.
    bool SkimContainer(int depth) {
        if (depth > maxDepth) return Fail("nested too deeply");
        // One remembered closing bracket per call lets the recursion match nested pairs: in [{]}
        // the inner call waits for } and fails at ].
        const char close = *at == '[' ? ']' : '}';
        ++at;
        while (at < end) {
            while (end - at >= 8) {
                std::uint64_t word;
                std::memcpy(&word, at, 8);
                if (const std::uint64_t special = StructuralBytes(word)) {
                    at += std::countr_zero(special) / 8;
                    break;
                }
                at += 8;
            }
            if (at >= end) break;
            const char c = *at;
            if (c == '"') {
                if (!SkipString()) return false;
            } else if (c == '[' || c == '{') {
                if (!SkimContainer(depth + 1)) return false;
            } else if (c == ']' || c == '}') {
                if (c != close) return Fail("brackets do not match");
                ++at;
                return true;
            } else {
                ++at;
            }
        }
        return Fail("a container is not closed");
    }

    // One element of a skimmed array: a string, a container, or the bytes of a word or number.
    bool SkimValue(int depth) {
        if (at >= end) return Fail("a value is missing");
        const char c = *at;
        if (c == '"') return String();
        if (c == '[' || c == '{') return SkimContainer(depth + 1);
        // Takes everything up to a comma, a closing square bracket or white space, without asking
        // whether it is a real word or number: tru passes. If nothing was taken a value is
        // missing, as in [1,,2].
        const char* start = at;
        while (at < end && *at != ',' && *at != ']' && *at != ' ' && *at != '\n' && *at != '\r' && *at != '\t') {
            if (*at == '"' || *at == '[' || *at == '{' || *at == '}') return Fail("an unexpected character");
            ++at;
        }
        return at > start || Fail("a value is missing");
    }
};

// Scans the top-level container of `text`, calling `member(start, length)` for each element's raw text (and,
// for an object, its key first). Returns null when `text` is exactly one container of the given kind.
template <bool Skim = false, class Member>
JsonScanError ScanContainer(std::string_view text, char open, JsonScanLimits limits, Member&& member) {
    Scanner scan{text.data(), text.data() + text.size(), limits.maxDepth};
    const char close = open == '[' ? ']' : '}';
    scan.SkipSpace();
    if (scan.at >= scan.end || *scan.at != open) return open == '[' ? "not an array" : "not an object";
    // The outer container is opened here and not by Array or Object, so its own level is checked
    // here, and its elements are scanned at depth 1.
    if (limits.maxDepth < 1) return "nested too deeply";
    ++scan.at;
    scan.SkipSpace();
    if (scan.at < scan.end && *scan.at == close) {
        ++scan.at;
    } else {
        while (true) {
            scan.SkipSpace();
            std::string_view key;
            if (open == '{') {
                if (scan.at >= scan.end || *scan.at != '"') return "a key is missing";
                const char* keyStart = scan.at;
                if (!scan.String()) return scan.error;
                key = std::string_view(keyStart, static_cast<std::size_t>(scan.at - keyStart));
                scan.SkipSpace();
                if (scan.at >= scan.end || *scan.at != ':') return "a colon is missing";
                ++scan.at;
                scan.SkipSpace();
            }
            // Set after the white space is skipped, and at stops right behind the value, so {"a" :
            // [1, 2] } gives the views "a", with its quotes, and [1, 2]. They point into text and
            // last only as long as it does.
            const char* start = scan.at;
            if (!(Skim ? scan.SkimValue(1) : scan.Value(1))) return scan.error;
            // Runs before the rest of the text has been checked, so an error may still follow
            // calls already made.
            member(key, std::string_view(start, static_cast<std::size_t>(scan.at - start)));
            scan.SkipSpace();
            if (scan.at >= scan.end) return "a container is not closed";
            if (*scan.at == close) {
                ++scan.at;
                break;
            }
            if (*scan.at != ',') return "a comma is missing";
            ++scan.at;
        }
    }
    scan.SkipSpace();
    if (scan.at != scan.end) return "text follows the value";
    return nullptr;
}

// Reads four hex digits without checking them or their number; DecodeJsonString calls it only
// after String has done so. Setting bit 0x20 makes letters lower case. 20AC goes 2, 32, 522, 8364,
// which is 0x20AC.
std::uint32_t Hex4(const char* at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = at[i];
        value = value * 16 + static_cast<std::uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
}

}  // namespace

JsonScanError ValidateJson(std::string_view text, JsonScanLimits limits) {
    Scanner scan{text.data(), text.data() + text.size(), limits.maxDepth};
    scan.SkipSpace();
    if (!scan.Value(0)) return scan.error;
    scan.SkipSpace();
    return scan.at == scan.end ? nullptr : "text follows the value";
}

JsonScanError SplitJsonArray(std::string_view text, std::vector<std::string_view>& elements, JsonScanLimits limits) {
    // Elements already in the vector belong to the caller, so a failure cuts back to this count
    // instead of clearing.
    const std::size_t before = elements.size();
    const JsonScanError error = ScanContainer(
        text, '[', limits, [&](std::string_view, std::string_view element) { elements.push_back(element); });
    if (error != nullptr) elements.resize(before);
    return error;
}

JsonScanError CutJsonArray(std::string_view text, std::vector<std::string_view>& elements, JsonScanLimits limits) {
    const std::size_t before = elements.size();
    // Skims where SplitJsonArray checks: [tru, {"a" 1}] is cut into two elements here, while
    // SplitJsonArray refuses it.
    const JsonScanError error = ScanContainer<true>(
        text, '[', limits, [&](std::string_view, std::string_view element) { elements.push_back(element); });
    if (error != nullptr) elements.resize(before);
    return error;
}

JsonScanError SplitJsonObject(std::string_view text,
                              std::vector<std::pair<std::string_view, std::string_view>>& members,
                              JsonScanLimits limits) {
    const std::size_t before = members.size();
    const JsonScanError error = ScanContainer(
        text, '{', limits, [&](std::string_view key, std::string_view value) { members.emplace_back(key, value); });
    if (error != nullptr) members.resize(before);
    return error;
}

bool DecodeJsonString(std::string_view raw, std::string& out) {
    Scanner scan{raw.data(), raw.data() + raw.size(), 0};
    // The whole input must be one string with nothing around it, not even white space. Passing
    // this check is what lets the loop below read escapes without testing bounds. The depth limit
    // of 0 does not matter, as a string opens no container.
    if (raw.empty() || raw.front() != '"' || !scan.String() || scan.at != scan.end) return false;
    std::string decoded;
    decoded.reserve(raw.size() - 2);
    const char* at = raw.data() + 1;
    const char* end = raw.data() + raw.size() - 1;
    while (at < end) {
        const char* plain = at;
        while (at < end && *at != '\\') ++at;
        decoded.append(plain, static_cast<std::size_t>(at - plain));
        if (at >= end) break;
        const char escaped = at[1];
        at += 2;
        switch (escaped) {
            case 'b':
                decoded.push_back('\b');
                break;
            case 'f':
                decoded.push_back('\f');
                break;
            case 'n':
                decoded.push_back('\n');
                break;
            case 'r':
                decoded.push_back('\r');
                break;
            case 't':
                decoded.push_back('\t');
                break;
            case 'u': {
                std::uint32_t code = Hex4(at);
                at += 4;
                if (code >= 0xD800 && code <= 0xDBFF && end - at >= 6 && at[0] == '\\' && at[1] == 'u') {
                    const std::uint32_t low = Hex4(at + 2);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        at += 6;
                    }
                }
                if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
                AppendUtf8(decoded, static_cast<char32_t>(code));
                break;
            }
            default:
                decoded.push_back(escaped);
                break;  // the quote, backslash and slash stand for themselves
        }
    }
    // Assigned only once everything is decoded, which also lets raw point into out itself.
    out = std::move(decoded);
    return true;
}

// Bytes of 0x80 and above are copied unchecked, so the result is UTF-8 only if text is.
std::string QuoteJsonString(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted.push_back('\\');
            quoted.push_back(c);
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            switch (c) {
                case '\n':
                    quoted += "\\n";
                    break;
                case '\r':
                    quoted += "\\r";
                    break;
                case '\t':
                    quoted += "\\t";
                    break;
                default:
                    quoted += "\\u00";
                    quoted.push_back(kHex[byte >> 4]);
                    quoted.push_back(kHex[byte & 0xF]);
                    break;
            }
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back('"');
    return quoted;
}

}  // namespace engine
