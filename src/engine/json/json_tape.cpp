/*
 * Turns JSON text into the flat token list of a JsonTape in one pass. Cut and CutArray hand the
 * text to a JsonCutter, whose Value and Container call each other for nested values while String,
 * Number and Literal append the leaves. Tokens refer either to the source text or to the tape's
 * buffer of decoded texts, so the source must outlive their use. The first error ends the walk and
 * comes back as a message; nullptr means success.
 */
#include "engine/json/json_tape.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/text/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {
namespace {

using Kind = JsonToken::Kind;

// Bytes that end the quick scan of a text: the quote, the backslash, control characters and non-ASCII.
constexpr auto kStopTable = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = true;
    for (int c = 0x80; c < 0x100; ++c) table[c] = true;
    table['"'] = table['\\'] = true;
    return table;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The powers of ten that a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// How many bytes from `at` on need no attention in a text; eight at a time where the machine allows it.
std::size_t PlainRun(const char* at, const char* end) {
    const char* start = at;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i slash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    // Only full blocks are loaded, so nothing past `end` is read; the loops below take what
    // remains.
    for (; end - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Signed, bytes from 0x80 up are negative, so one comparison finds them and the control characters.
        const __m128i flagged = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, slash)),
                                             _mm_cmplt_epi8(bytes, space));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(flagged));
        // Bit i of the mask stands for byte i, so the count of trailing zeros is the position of
        // the first flagged byte.
        if (mask != 0) return static_cast<std::size_t>(at - start) + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    // The first byte of the text has to be the lowest of the word for the count of trailing zeros
    // to find it. A flag on byte 2 is bit 23, and 23 >> 3 is 2.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHigh = 0x8080808080808080u;
        for (; end - at >= 8; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            // The XOR turns a matching byte into zero, and (x - ones) & ~x then raises the high
            // bit of a zero byte.
            const std::uint64_t quote = word ^ (kOnes * '"');
            const std::uint64_t slash = word ^ (kOnes * '\\');
            // The lowest flagged byte is exact: a borrow can only flag bytes above a real one.
            const std::uint64_t flagged =
                ((word - kOnes * 0x20) | ((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash) | word) & kHigh;
            if (flagged != 0) return static_cast<std::size_t>(at - start) + (std::countr_zero(flagged) >> 3);
        }
    }
    while (at != end && !kStopTable[static_cast<unsigned char>(*at)]) ++at;
    return static_cast<std::size_t>(at - start);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point up to 0x10FFFF that is not a surrogate half, which Escape sees to. 0xE9
// becomes the two bytes 0xC3 0xA9.
void AppendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// The recursive descent behind JsonTape::Cut.
class JsonCutter {
public:
    JsonCutter(JsonTape& tape, std::string_view text, std::size_t maxDepth)
        : tape_(tape), begin_(text.data()), at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    // Where the root array's elements are noted, when the caller wants them.
    void NoteElements(std::vector<std::string_view>& elements, std::vector<std::uint32_t>& firstTokens) {
        // Has to come before Run. While these pointers are null, Container takes the plain path
        // for root elements too.
        elements_ = &elements;
        firstTokens_ = &firstTokens;
    }

    const char* Run() {
        // Clearing keeps the capacity, so a tape used again for texts of similar size rarely
        // allocates.
        tape_.tokens_.clear();
        tape_.decoded_.clear();
        SkipSpace();
        // An empty or blank text fails in here, so success means at least one token.
        if (!Value(0)) return error_;
        SkipSpace();
        return at_ == end_ ? nullptr : "more text after the value";
    }

private:
    bool Fail(const char* error) {
        error_ = error;
        return false;
    }
    void SkipSpace() {
        // Other control characters pass this test but not the loop below, so they stay at the
        // cursor for the caller to refuse.
        if (at_ != end_ && static_cast<unsigned char>(*at_) > ' ') return;  // the common case: no space at all
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }
    // The reference holds only until the next token is added, since the vector may move.
    JsonToken& Add(Kind kind) {
        JsonToken& token = tape_.tokens_.emplace_back();
        token.kind = kind;
        return token;
    }

    // `depth` is the number of containers already open around the value. The cursor must stand on
    // the value's first byte, with spaces skipped.
    [[gnu::always_inline]] bool Value(std::size_t depth) {
        if (at_ == end_) return Fail("the text ends early");
        switch (*at_) {
            case '{':
            case '[':
                return Container(depth + 1);
            case '"':
                return String(Kind::Text);
            case 't':
                return Literal("true", Kind::Bool, true);
            case 'f':
                return Literal("false", Kind::Bool, false);
            case 'n':
                return Literal("null", Kind::Null, false);
            default:
                // Whatever starts no other value ends up here, and Number refuses it unless it
                // begins with a digit or a minus and a digit.
                return Number();
        }
    }

    // What follows the word is left to the caller: in "[truex]" the word is taken and Container
    // then misses a ','.
    bool Literal(std::string_view word, Kind kind, bool flag) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0) {
            return Fail("a word that JSON doesn't know");
        }
        at_ += word.size();
        Add(kind).flag = flag;
        return true;
    }

    bool Container(std::size_t depth) {
        // Also bounds the recursion, and so the stack. With a maxDepth of 1, [1] passes and [[1]]
        // is refused; a bare scalar passes even with 0.
        if (depth > maxDepth_) return Fail("the text is nested too deep");
        const bool object = *at_ == '{';
        const char close = object ? '}' : ']';
        // An index rather than a reference, because the tokens added for the members may move the
        // vector.
        const std::size_t open = tape_.tokens_.size();
        Add(object ? Kind::Object : Kind::Array).offset = static_cast<std::size_t>(at_ - begin_);
        ++at_;
        SkipSpace();
        // An empty container is accepted only here. After a comma the loop demands another member,
        // so "[1,]" fails in Number and an object with a trailing comma fails for want of a key.
        if (at_ != end_ && *at_ == close) return Close(open, object, 0);
        for (std::uint32_t count = 1;; ++count) {
            if (object) {
                if (at_ == end_ || *at_ != '"') return Fail("an object's key is not a text");
                if (!String(Kind::Key)) return false;
                SkipSpace();
                if (at_ == end_ || *at_ != ':') return Fail("a key has no ':' after it");
                ++at_;
                SkipSpace();
            }
            // Depth 1 is the root container, so arrays further down are cut without being noted.
            if (depth == 1 && !object && elements_ != nullptr) {
                if (!NotedValue(depth)) return false;
            } else if (!Value(depth)) {
                return false;
            }
            SkipSpace();
            if (at_ == end_) return Fail("the text ends early");
            if (*at_ == close) return Close(open, object, count);
            if (*at_ != ',') return Fail("a ',' is missing");
            ++at_;
            SkipSpace();
        }
    }

    // An element of the root array, with its text and first token noted.
    bool NotedValue(std::size_t depth) {
        // Spaces are skipped before and after this call, so the noted text has none around it.
        // "[1, [2,3]]" notes "1" with token 1 and "[2,3]" with token 2, token 0 being the root
        // bracket.
        const char* start = at_;
        firstTokens_->push_back(static_cast<std::uint32_t>(tape_.tokens_.size()));
        if (!Value(depth)) return false;
        elements_->emplace_back(start, static_cast<std::size_t>(at_ - start));
        return true;
    }

    bool Close(std::size_t open, bool object, std::uint32_t count) {
        // Must be read before the end token is added: the current size is the index that token
        // will get. In "[1,2]" the opening token gets 3 and the end token the count 2, so a reader
        // can jump over a whole container.
        tape_.tokens_[open].size = static_cast<std::uint32_t>(tape_.tokens_.size());
        JsonToken& end = Add(object ? Kind::ObjectEnd : Kind::ArrayEnd);
        end.offset = static_cast<std::size_t>(at_ - begin_);
        end.size = count;
        ++at_;
        return true;
    }

    [[gnu::always_inline]] bool String(Kind kind) {
        // The cursor stays in a register on the quick path: a store into the tape could alias the member.
        const char* start = at_ + 1;
        // Starts after the opening quote. If the run ends on the closing quote, the text has no
        // escapes and no non-ASCII bytes, and the token can point straight into the source.
        const char* stop = start + PlainRun(start, end_);
        if (stop != end_ && *stop == '"') {
            at_ = stop + 1;
            JsonToken token;
            token.kind = kind;
            token.text = start;
            token.size = static_cast<std::uint32_t>(stop - start);
            tape_.tokens_.push_back(token);
            return true;
        }
        at_ = stop;
        return SlowString(kind, start);
    }

    // The rest of a text from the first byte that needs a look: escapes are decoded into the tape's own buffer.
    [[gnu::noinline]] bool SlowString(Kind kind, const char* start) {
        std::string& out = tape_.decoded_;
        // The buffer is shared by the tape's decoded texts and may move as it grows, so a token
        // keeps an offset into it and not a pointer.
        const std::size_t offset = out.size();
        bool escaped = false;
        // The plain beginning is copied right away, as an escape may still follow and the decoded
        // text has to be contiguous.
        out.append(start, at_);
        while (at_ != end_) {
            const unsigned char c = static_cast<unsigned char>(*at_);
            if (c == '"') break;
            if (c < 0x20) return Fail("a control character in a text");
            if (c == '\\') {
                if (!Escape(out)) return false;
                escaped = true;
            } else if (c >= 0x80) {
                // A sequence is checked and copied whole, so its later bytes are not looked at as
                // characters of their own.
                const std::size_t length = Utf8Length();
                if (length == 0) return Fail("a text is not UTF-8");
                out.append(at_, length);
                at_ += length;
            } else {
                // The byte at the cursor is already known to be plain, so the run is at least one
                // byte and the loop moves on.
                const std::size_t run = PlainRun(at_, end_);
                out.append(at_, run);
                at_ += run;
            }
        }
        if (at_ == end_) return Fail("a text has no end");
        JsonToken& token = Add(kind);
        if (escaped) {
            token.flag = true;
            token.offset = offset;
            token.size = static_cast<std::uint32_t>(out.size() - offset);
        } else {  // only non-ASCII: the text itself will do
            // Drops the copy made on the way, leaving the buffer as it was before this text.
            out.resize(offset);
            token.text = start;
            token.size = static_cast<std::uint32_t>(at_ - start);
        }
        ++at_;
        return true;
    }

    // The length of the valid UTF-8 sequence at the cursor, or 0 when the bytes there are not one.
    std::size_t Utf8Length() const {
        return ValidUtf8Length(std::string_view(at_, static_cast<std::size_t>(end_ - at_)), 0);
    }

    // Expects the cursor just past the "u" and moves it only when all four digits are good. "00e9"
    // gives 0xE9.
    bool Hex4(std::uint32_t& code) {
        if (end_ - at_ < 4) return Fail("a \\u escape is cut short");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(at_[i]);
            if (digit < 0) return Fail("a \\u escape is not hexadecimal");
            code = (code << 4) | static_cast<std::uint32_t>(digit);
        }
        at_ += 4;
        return true;
    }

    bool Escape(std::string& out) {
        // The cursor is on the backslash; the byte after it is needed to choose the case.
        if (end_ - at_ < 2) return Fail("a text has no end");
        const char c = at_[1];
        at_ += 2;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return Fail("an unknown escape in a text");
        }
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        // A second half is valid only right after a first one, where the branch below consumes it.
        if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a lone second half of a surrogate pair");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return Fail("a lone first half of a surrogate pair");
            at_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a lone first half of a surrogate pair");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code, out);
        return true;
    }

    // Gathers the digits as an integer while checking the grammar, then takes the cheapest exact
    // way: a 64-bit integer, one double operation, or std::from_chars over the same bytes.
    bool Number() {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !IsDigit(*at_)) return Fail("a value that JSON doesn't know");
        std::uint64_t magnitude = 0;  // wrong past nineteen digits, where it is worked out again
        int digits = 0;               // of the whole part, without leading zeros
        // No digit may follow a leading zero: "01" gives 0 and leaves the 1 for the caller to
        // refuse. `digits` stays 0, so the fraction's leading zeros are counted.
        if (*at_ == '0') {
            ++at_;
        } else {
            const char* first = at_;
            const char* digit = first;  // a local cursor, kept in a register
            for (; digit != end_ && IsDigit(*digit); ++digit)
                magnitude = magnitude * 10 + static_cast<unsigned>(*digit - '0');
            at_ = digit;
            digits = static_cast<int>(digit - first);
        }
        const bool whole = at_ == end_ || (*at_ != '.' && *at_ != 'e' && *at_ != 'E');
        // Nineteen digits stay below 10^19, which fits in 64 unsigned bits, so the loop above
        // cannot have overflowed.
        if (whole && digits <= 19) return Integer(negative, magnitude);
        // Whole numbers that are longer or don't fit go on as doubles; with over nineteen digits
        // they skip the quick case, so the spoilt magnitude is not used.
        if (whole && digits == 20 && Exact20(at_ - 20, magnitude)) return Integer(negative, magnitude);
        int leadingZeros = 0;  // of the fraction, when the whole part is 0
        int fractionDigits = 0;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return Fail("a number has no digits after its point");
            bool counting = digits == 0;
            for (; at_ != end_ && IsDigit(*at_); ++at_) {
                if (counting && *at_ == '0') {
                    ++leadingZeros;
                } else {
                    counting = false;
                }
                // Takes in at most nineteen significant digits. 0.00123 has two leading zeros and
                // five fraction digits, which leaves three significant ones and a magnitude of
                // 123.
                if (digits + fractionDigits - leadingZeros < 19) {
                    magnitude = magnitude * 10 + static_cast<unsigned>(*at_ - '0');
                }
                ++fractionDigits;
            }
        }
        long exponent = 0;
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            const bool down = at_ != end_ && *at_ == '-';
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !IsDigit(*at_)) return Fail("a number has no digits in its exponent");
            for (; at_ != end_ && IsDigit(*at_); ++at_) {
                // The cap keeps a very long exponent from overflowing, while its digits are still
                // consumed.
                if (exponent < 100000) exponent = exponent * 10 + (*at_ - '0');
            }
            if (down) exponent = -exponent;
        }
        // The quick exact case: at most 2^53 in the digits and a power of ten that a double holds exactly, so
        // that one correctly rounded operation gives the nearest double.
        const long scale = exponent - fractionDigits;
        // For 12.5e3 the magnitude is 125 and the scale 3 - 1 = 2, giving 125 * 100 = 12500.
        if (digits + fractionDigits - leadingZeros <= 19 && magnitude <= (std::uint64_t{1} << 53) && scale >= -22 &&
            scale <= 22) {
            double real = static_cast<double>(magnitude);
            // Divides for a negative scale because 0.1, 0.01 and so on are not exact as doubles,
            // while their inverses are.
            real = scale < 0 ? real / kPowersOfTen[-scale] : real * kPowersOfTen[scale];
            // Applying the sign last keeps "-0.0" a negative zero; "-0" is whole and has become
            // the integer 0 above.
            Add(Kind::Double).real = negative ? -real : real;
            return true;
        }
        double real = 0.0;
        const auto [stop, error] = std::from_chars(start, at_, real, std::chars_format::general);
        if (error == std::errc::result_out_of_range) {
            // Past the range of a double: infinite when the number is large, zero when it is tiny.
            const long scale = exponent + (digits > 0 ? digits : -leadingZeros);
            // `scale` tells roughly where the first significant digit stands: 1e400 gives 401, so
            // infinity, and 0.001e-400 gives -402, so zero. A Double token can thus be infinite,
            // which StoreFloating refuses.
            real = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
            if (negative) real = -real;
        } else if (error != std::errc() || stop != at_) {
            return Fail("a number that cannot be read");
        }
        Add(Kind::Double).real = real;
        return true;
    }

    // Twenty digits at `first`, if they fit in 64 bits.
    static bool Exact20(const char* first, std::uint64_t& magnitude) {
        // The caller has made sure of the twenty digits. 18446744073709551615 fits; one more
        // overflows in the last addition.
        magnitude = 0;
        for (int i = 0; i < 20; ++i) {
            if (__builtin_mul_overflow(magnitude, 10u, &magnitude) ||
                __builtin_add_overflow(magnitude, static_cast<unsigned>(first[i] - '0'), &magnitude)) {
                return false;
            }
        }
        return true;
    }

    // A whole number that fits in 64 bits: signed where it can be, as the JSON library gives it.
    bool Integer(bool negative, std::uint64_t magnitude) {
        constexpr std::uint64_t kLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        if (!negative && magnitude <= kLimit) {
            Add(Kind::Int64).integer = static_cast<std::int64_t>(magnitude);
        } else if (negative && magnitude <= kLimit + 1) {
            // The subtraction is done unsigned so that 2^63 works too: negating it as an int64
            // would be impossible, since the positive value doesn't exist there.
            Add(Kind::Int64).integer = static_cast<std::int64_t>(0 - magnitude);
        } else if (!negative) {
            Add(Kind::Uint64).unsignedInteger = magnitude;
        } else {
            // Below -2^63 no integer kind is left, so the value is rounded to a double.
            Add(Kind::Double).real = -static_cast<double>(magnitude);
        }
        return true;
    }

    JsonTape& tape_;
    const char* begin_;
    const char* at_;
    const char* end_;
    std::size_t maxDepth_;
    // Points at a string literal, so the message stays valid after the cutter is gone.
    const char* error_ = nullptr;
    std::vector<std::string_view>* elements_ = nullptr;
    std::vector<std::uint32_t>* firstTokens_ = nullptr;
};

const char* JsonTape::Cut(std::string_view text, std::size_t maxDepth) {
    // Only a view is kept; the caller's text must stay in place as long as Source or the tokens
    // are read.
    source_ = text;
    return JsonCutter(*this, text, maxDepth).Run();
}

const char* JsonTape::CutArray(std::string_view text, std::size_t maxDepth, std::vector<std::string_view>& elements,
                               std::vector<std::uint32_t>& firstTokens) {
    source_ = text;
    // New entries go after what the vectors already hold, and these sizes let an error take back
    // just its own.
    const std::size_t keptElements = elements.size();
    const std::size_t keptTokens = firstTokens.size();
    JsonCutter cutter(*this, text, maxDepth);
    cutter.NoteElements(elements, firstTokens);
    const char* error = cutter.Run();
    // front() is read only after a successful run, which has added a token. An object or a scalar
    // at the root is valid JSON but refused here.
    if (error == nullptr && tokens_.front().kind != Kind::Array) error = "the text is not an array";
    if (error != nullptr) {
        elements.resize(keptElements);
        firstTokens.resize(keptTokens);
    }
    return error;
}

// Call it only when the tokens are done with: a large list is dropped whole, as is a large buffer
// that decoded tokens refer to. Swapping with an empty object frees the memory, which clear()
// would keep; smaller buffers stay for the next text.
void JsonTape::Trim() {
    constexpr std::size_t kKeptTokens = 1u << 14;
    if (tokens_.capacity() > kKeptTokens) std::vector<JsonToken>().swap(tokens_);
    if (decoded_.capacity() > kKeptTokens * sizeof(JsonToken)) std::string().swap(decoded_);
}

}  // namespace engine::detail
