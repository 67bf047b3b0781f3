/*
 * Finds the assets root once and builds file paths below it. Root() fills a cached optional on
 * first use, from the environment variable or else by walking up from the executable. SetRoot
 * writes the same optional, so an early call skips the search and a later one replaces its result.
 * A failed search is cached too, as an empty path, and File then answers nullopt.
 */
#include "engine/base/asset_paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path Search() {
    // The value is taken as it stands, without looking for the folder; an empty value counts as
    // unset.
    if (const char* variable = std::getenv("VARNHOLT_ASSETS"); variable != nullptr && *variable != '\0') {
        return variable;
    }
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        LogError("assets: cannot tell where the program lies ({})", error.message());
        return {};
    }
    std::filesystem::path found = AssetPaths::FindFrom(executable.parent_path());
    if (found.empty()) LogError("assets: no assets folder above {}", executable.string());
    return found;
}
}  // namespace

const std::filesystem::path& AssetPaths::Root() {
    if (!Override()) Override() = Search();
    return *Override();
}

void AssetPaths::SetRoot(std::filesystem::path root) { Override() = std::move(root); }

std::optional<std::filesystem::path> AssetPaths::File(std::string_view kind, std::string_view name) {
    const std::filesystem::path& root = Root();
    if (root.empty()) return std::nullopt;
    std::filesystem::path file = root / kind / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::filesystem::path AssetPaths::FindFrom(const std::filesystem::path& start) {
    std::error_code error;
    for (std::filesystem::path folder = start; !folder.empty(); folder = folder.parent_path()) {
        // The build's own folder for the asset makers is also called assets; the real one holds a kind.
        std::filesystem::path candidate = folder / "assets";
        for (const char* kind : {"fonts", "icons", "skins", "audio"}) {
            if (std::filesystem::is_directory(candidate / kind, error)) return candidate;
        }
        // The file system root is its own parent: from /opt/game the walk tries /opt/game, /opt
        // and /, and would stay at / without this break.
        if (folder == folder.parent_path()) break;
    }
    return {};
}

}  // namespace engine
