#pragma once
// The small markup a label may opt into: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N>, each closed
// by its </tag>. Anything else, a malformed tag, a close without its open or nesting past a limit, stays in the
// text as it was typed. Text from the server or another player never goes through here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of the plain text with the styling the tags gave it.
struct MarkupSpan {
    std::uint32_t begin = 0;  // byte offsets into the plain text
    std::uint32_t end = 0;
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    std::uint32_t color = 0;  // RGBA8, r in the low byte
    float size = 0.0f;        // 0: the label's own size
};

struct MarkupResult {
    std::string plain;
    std::vector<MarkupSpan> spans;  // cover the plain text in order, without gaps
    int literalTags = 0;            // tag-like pieces kept as text because they were not valid markup
};

// Replaces `out`. Never fails: whatever isn't markup is text.
void ParseLabelMarkup(std::string_view text, MarkupResult& out);

}  // namespace engine
