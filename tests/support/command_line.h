#pragma once
// The driver's text protocol: one command a line in shell quoting, one JSON answer a line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Splits a line as a POSIX shell would split words: 'single' and "double" quotes, backslash escapes.
// Empty when a quote is left open.
std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line);

// A JSON string literal, quotes included, for any UTF-8 text.
std::string JsonQuoted(std::string_view text);

}  // namespace support
