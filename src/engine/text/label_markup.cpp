/*
 * Turns a label's marked-up text into plain text plus styled spans in one left-to-right pass.
 * ParseLabelMarkup copies ordinary bytes to the output and hands each complete bracketed piece to
 * ApplyTag, which updates the current style and the stack of open tags. Each accepted tag starts a
 * new span at the current plain-text offset. A rejected piece changes neither style nor stack, so
 * its characters are copied like other text.
 */
#include "engine/text/label_markup.h"

#include <array>
#include <charconv>

namespace engine {
namespace {
constexpr std::size_t kMaxDepth = 16;
constexpr float kLargestSize = 400.0f;

enum class TagKind : std::uint8_t { Bold, Italic, Color, Size };

struct Open {
    TagKind kind;
    MarkupSpan style;  // the style in force before the tag
};

// The tags open at a point of the text. Nesting is bounded, so it lives on the stack: a label parses its markup
// each time it lays out, which must not cost an allocation.
class OpenTags {
public:
    // Back and Pop need a non-empty stack and Push needs a free slot. None of them checks, so
    // ApplyTag asks Empty or Full first.
    bool Empty() const { return count_ == 0; }
    bool Full() const { return count_ == kMaxDepth; }
    const Open& Back() const { return tags_[count_ - 1]; }
    void Push(const Open& open) { tags_[count_++] = open; }
    void Pop() { --count_; }

private:
    std::array<Open, kMaxDepth> tags_{};
    std::size_t count_ = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts six or eight hex digits after the #; six leave alpha at 255. "#FF8000" gives bytes 255,
// 128, 0, 255, packed as 0xFF0080FF. The output is written only once every digit has parsed.
bool ParseColor(std::string_view value, std::uint32_t& color) {
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    std::uint32_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        const int high = HexDigit(value[1 + i * 2]);
        const int low = HexDigit(value[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<std::uint32_t>(high * 16 + low);
    }
    color = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (bytes[3] << 24);
    return true;
}

bool ParseSize(std::string_view value, float& size) {
    int parsed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The end check refuses trailing characters, so "12.5" and "12px" fail, as do an empty value
    // and a number too big for int. 1 and 400 are both accepted.
    if (error != std::errc() || end != value.data() + value.size() || parsed < 1 || parsed > kLargestSize) {
        return false;
    }
    size = static_cast<float>(parsed);
    return true;
}

// Applies one tag's body (between < and >) to the stack; false when it isn't valid markup.
bool ApplyTag(std::string_view body, OpenTags& stack, MarkupSpan& style) {
    if (!body.empty() && body[0] == '/') {
        const std::string_view name = body.substr(1);
        TagKind kind;
        if (name == "b")
            kind = TagKind::Bold;
        else if (name == "i")
            kind = TagKind::Italic;
        else if (name == "color")
            kind = TagKind::Color;
        else if (name == "size")
            kind = TagKind::Size;
        else
            return false;
        // A close must match the innermost open tag. In "<b><i>x</b>" the </b> is refused and
        // stays as text, and both styles remain in force.
        if (stack.Empty() || stack.Back().kind != kind) return false;
        style = stack.Back().style;
        stack.Pop();
        return true;
    }
    if (stack.Full()) return false;
    // Work on a copy, so a bad colour or size returns with the caller's style untouched.
    MarkupSpan next = style;
    TagKind kind;
    if (body == "b") {
        kind = TagKind::Bold;
        next.bold = true;
    } else if (body == "i") {
        kind = TagKind::Italic;
        next.italic = true;
    } else if (body.starts_with("color=")) {
        kind = TagKind::Color;
        if (!ParseColor(body.substr(6), next.color)) return false;
        next.hasColor = true;
    } else if (body.starts_with("size=")) {
        kind = TagKind::Size;
        if (!ParseSize(body.substr(5), next.size)) return false;
    } else {
        return false;
    }
    // Save the style from before the tag, so the matching close restores it whole, including an
    // outer tag's colour or size.
    stack.Push({kind, style});
    style = next;
    return true;
}
}  // namespace

void ParseLabelMarkup(std::string_view text, MarkupResult& out) {
    out.plain.clear();
    out.spans.clear();
    out.literalTags = 0;
    OpenTags stack;
    MarkupSpan style;
    // Adjacent tags would leave zero-length spans, so one that starts at the same offset is
    // replaced. Offsets are set here, which makes those copied along with a saved style
    // irrelevant.
    auto startSpan = [&] {
        const auto at = static_cast<std::uint32_t>(out.plain.size());
        if (!out.spans.empty() && out.spans.back().begin == at) out.spans.pop_back();  // an empty span
        MarkupSpan span = style;
        span.begin = span.end = at;
        out.spans.push_back(span);
    };
    startSpan();
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '<') {
            const std::size_t close = text.find('>', at + 1);
            const std::size_t nextOpen = text.find('<', at + 1);
            // Another < before the next > means this one opens no tag. In "a < <b>c" the first <
            // is text and the second still starts a tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                if (ApplyTag(text.substr(at + 1, close - at - 1), stack, style)) {
                    at = close + 1;
                    startSpan();
                    continue;
                }
            }
            ++out.literalTags;
        }
        out.plain.push_back(c);
        out.spans.back().end = static_cast<std::uint32_t>(out.plain.size());
        ++at;
    }
    // A tag at the very end leaves an empty last span. "a<b>c</b>" ends with [0,1) and [1,2),
    // without [2,2). Empty input keeps its one empty span.
    if (out.spans.size() > 1 && out.spans.back().begin == out.spans.back().end) out.spans.pop_back();
}

}  // namespace engine
