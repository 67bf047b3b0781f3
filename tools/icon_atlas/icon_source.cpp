// A build tool, not the game: it may read the icon set with the JSON library directly.
#include "icon_source.h"

#include <boost/json/src.hpp>

#include <fstream>
#include <iostream>
#include <iterator>

namespace tools {

// Entries of an unexpected kind are skipped without a word. Reading fails only for a file that
// cannot be opened, text that does not parse, a root that is not an object, or a set without a
// single body.
std::optional<IconSource> IconSource::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "icon_atlas: cannot open " << file << "\n";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(text, error);
    if (error || !root.is_object()) {
        std::cerr << "icon_atlas: " << file << " is not an icon set (" << error.message() << ")\n";
        return std::nullopt;
    }
    IconSource source;
    if (const auto* icons = root.as_object().if_contains("icons"); icons && icons->is_object()) {
        for (const auto& [name, icon] : icons->as_object()) {
            if (!icon.is_object()) continue;
            if (const auto* body = icon.as_object().if_contains("body"); body && body->is_string()) {
                // Copies into strings of its own, because the parsed document is gone once this
                // function returns.
                source.bodies_.emplace(std::string(name), std::string(body->as_string()));
            }
        }
    }
    // Aliases are optional and their parents are not checked here; one that leads nowhere shows up
    // as nullopt from Body.
    if (const auto* aliases = root.as_object().if_contains("aliases"); aliases && aliases->is_object()) {
        for (const auto& [name, alias] : aliases->as_object()) {
            if (!alias.is_object()) continue;
            if (const auto* parent = alias.as_object().if_contains("parent"); parent && parent->is_string()) {
                source.aliases_.emplace(std::string(name), std::string(parent->as_string()));
            }
        }
    }
    // Aliases alone do not count, as no name could then lead to a body.
    if (source.bodies_.empty()) {
        std::cerr << "icon_atlas: " << file << " holds no icons\n";
        return std::nullopt;
    }
    return source;
}

std::optional<std::string> IconSource::Body(std::string_view name) const {
    std::string_view wanted = name;
    // Eight lookups allow for seven aliases in a row; a longer chain or a loop ends in nullopt. A
    // body is looked for first, so it wins over an alias of the same name.
    for (int hops = 0; hops < 8; ++hops) {  // aliases may chain, never loop for ever
        if (const auto found = bodies_.find(wanted); found != bodies_.end()) return found->second;
        const auto alias = aliases_.find(wanted);
        if (alias == aliases_.end()) return std::nullopt;
        // Points into the stored alias, which stays put while this const method runs.
        wanted = alias->second;
    }
    return std::nullopt;
}

}  // namespace tools
