// Label markup from arbitrary bytes: it must never crash, and what it returns must hold together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/label_markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::MarkupResult result;
    engine::ParseLabelMarkup(text, result);
    // The plain text never grows, and the spans tile it exactly.
    if (result.plain.size() > text.size()) std::abort();
    std::uint32_t at = 0;
    for (const auto& span : result.spans) {
        if (span.begin != at || span.end < span.begin || span.size < 0.0f || span.size > 400.0f) std::abort();
        at = span.end;
    }
    if (at != result.plain.size()) std::abort();
    // With no tags in it, text comes back unchanged.
    if (text.find('<') == std::string_view::npos && result.plain != text) std::abort();
    return 0;
}
