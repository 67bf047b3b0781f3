#pragma once
// The icon set's JSON file (a map of names to SVG bodies, with aliases), read once.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

class IconSource {
public:
    // Nullopt, with the reason on stderr, when the file is missing or not the expected JSON.
    static std::optional<IconSource> Read(const std::filesystem::path& file);
    // A name's SVG body, following aliases; nullopt for a name the set lacks.
    std::optional<std::string> Body(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> bodies_;
    std::map<std::string, std::string, std::less<>> aliases_;
};

}  // namespace tools
