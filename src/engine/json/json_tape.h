#pragma once
// The reader's first step: the whole text checked against the JSON grammar (UTF-8 included) and cut into a flat
// list of tokens, with numbers converted and escapes decoded. Filling records from the tokens then needs no
// further checks, and a text that doesn't parse is refused before anything is touched.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

struct JsonToken {
    enum class Kind : std::uint8_t { Object, ObjectEnd, Array, ArrayEnd, Key, Text, Int64, Uint64, Double, Bool, Null };
    Kind kind = Kind::Null;
    bool flag = false;  // of a Bool: its value; of a Key or Text: decoded into the tape's own buffer
    // Of a Key or Text: its bytes; of an Object or Array: the index of its end; of an end: the members.
    std::uint32_t size = 0;
    union {
        const char* text;      // of a Key or Text that needed no decoding
        std::size_t offset;    // of a decoded Key or Text: where it starts in the buffer; of a bracket: in the text
        std::int64_t integer;  // of an Int64
        std::uint64_t unsignedInteger;
        double real;
    };
    JsonToken() : text(nullptr) {}
};

class JsonTape {
public:
    // Cuts `text`, which must be exactly one JSON value nested at most `maxDepth` deep; on an error, returns
    // what is wrong and leaves the tape unusable.
    const char* Cut(std::string_view text, std::size_t maxDepth);
    // As Cut, for a text that must be one JSON array: also gives each element's own text and the index of its
    // first token, so that a list of values (a socket frame's arguments) is walked once for all of them.
    const char* CutArray(std::string_view text, std::size_t maxDepth, std::vector<std::string_view>& elements,
                         std::vector<std::uint32_t>& firstTokens);

    const std::vector<JsonToken>& Tokens() const { return tokens_; }
    std::string_view Source() const { return source_; }
    std::string_view TextOf(const JsonToken& token) const {
        return token.flag ? std::string_view(decoded_.data() + token.offset, token.size)
                          : std::string_view(token.text, token.size);
    }
    // Gives back the memory of a large text, so that one table doesn't stay in memory after its read.
    void Trim();

private:
    friend class JsonCutter;
    std::string_view source_;
    std::vector<JsonToken> tokens_;
    std::string decoded_;
};

}  // namespace engine::detail
