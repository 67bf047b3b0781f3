/*
 * Cuts a command line into words in one pass over its characters, and quotes text for the JSON
 * answers through the engine.
 */
#include "support/command_line.h"

#include "engine/net/json_scan.h"

namespace support {

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from `word` so that an empty quoted word still counts: tap '' gives two words,
    // the second one empty.
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else if (c == '\'') {
            const auto end = line.find('\'', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            word.append(line.substr(i + 1, end - i - 1));
            // Goes on from the closing quote without ending the word, so a'b c'd is the single
            // word ab cd.
            i = end;
            inWord = true;
        } else if (c == '"') {
            inWord = true;
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') break;
                // Within double quotes a backslash goes only before one of these four characters:
                // "a\$b" gives a$b, while "a\nb" keeps its backslash.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    std::string_view("\"\\$`").find(line[i + 1]) != std::string_view::npos)
                    ++i;
                word += line[i];
            }
        } else if (c == '\\') {
            if (i + 1 < line.size()) word += line[++i];
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::string JsonQuoted(std::string_view text) { return engine::QuoteJsonString(text); }

}  // namespace support
