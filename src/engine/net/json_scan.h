#pragma once
// A small strict JSON scanner for the socket's frames: it checks text against the JSON grammar (UTF-8 included)
// and cuts arrays and objects into the raw texts of their members, without building anything. Records are read
// from those texts later by the engine's JSON reader.
//
// Every function either succeeds or returns an error and leaves its output as it was.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct JsonScanLimits {
    int maxDepth = 64;  // arrays and objects inside one another
};

// Null on success, otherwise what is wrong.
using JsonScanError = const char*;

// Checks that `text` is exactly one JSON value, with optional white space around it.
JsonScanError ValidateJson(std::string_view text, JsonScanLimits limits = {});

// `text` must be one JSON array; appends the raw text of each of its elements to `elements`.
JsonScanError SplitJsonArray(std::string_view text, std::vector<std::string_view>& elements,
                             JsonScanLimits limits = {});

// `text` must be one JSON array; appends the raw text of each of its elements to `elements`, checking only the
// array's shape: the commas between elements, strings at the top level in full (escapes and UTF-8), and inside
// nested containers only that strings close and brackets match within the depth limit. The grammar inside each element
// is left to whoever reads it, so each must be checked (ValidateJson, or the JSON reader) before its text is trusted.
JsonScanError CutJsonArray(std::string_view text, std::vector<std::string_view>& elements, JsonScanLimits limits = {});

// `text` must be one JSON object; appends each member as (raw key with its quotes, raw value).
JsonScanError SplitJsonObject(std::string_view text,
                              std::vector<std::pair<std::string_view, std::string_view>>& members,
                              JsonScanLimits limits = {});

// Decodes a raw JSON string (with its quotes) into UTF-8. A lone surrogate escape becomes U+FFFD.
// Returns false, leaving `out` alone, when `raw` is not one valid string.
bool DecodeJsonString(std::string_view raw, std::string& out);

// The JSON text of a string: quoted, with quotes, backslashes and control characters escaped.
std::string QuoteJsonString(std::string_view text);

}  // namespace engine
