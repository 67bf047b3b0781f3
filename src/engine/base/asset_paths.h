#pragma once
// Where the game's assets lie at run time: a folder `assets` holding fonts/, icons/, skins/ and audio/.
//
// Found by walking up from the running executable to the first `assets` folder that holds one of those kinds
// (a build tree puts it at build/<preset>/assets, the programs sit below). A setting (SetRoot) or the VARNHOLT_ASSETS
// variable overrides the search; tests use that to point at a folder of their own.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class AssetPaths {
public:
    // The assets folder, searched once; empty when there is none.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // Root() / kind / name, e.g. File("fonts", "Cinzel_800ExtraBold.ttf"); nullopt when the file is missing.
    static std::optional<std::filesystem::path> File(std::string_view kind, std::string_view name);

    // The search itself, from a given start folder (exposed for tests).
    static std::filesystem::path FindFrom(const std::filesystem::path& start);
};

}  // namespace engine
