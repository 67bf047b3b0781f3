/*
 * Tries the setting, XDG_DATA_HOME, HOME and the user database in that order and returns the first
 * usable folder in normal form, or an error text.
 */
#include "platform/system/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    // Drops a trailing slash, so "/srv/data/" and "/srv/data" give one key; the root "/" has no
    // relative part and stays.
    if (!absolute.has_filename() && absolute.has_relative_path()) absolute = absolute.parent_path();
    return absolute;
}

}  // namespace

DataFolder ResolveDataFolder(std::optional<std::string_view> setting, const EnvironmentLookup& environment) {
    const EnvironmentLookup lookup = environment ? environment : [](const char* name) { return std::getenv(name); };
    if (setting) {
        // An empty setting is an error, not a reason to fall back to the default folder.
        if (setting->empty()) return {{}, "--data needs a folder"};
        return {Absolute(std::filesystem::path(*setting)), {}};
    }
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    const char* dataHome = lookup("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return {Absolute(std::filesystem::path(dataHome) / "varnholt"), {}};
    const char* home = lookup("HOME");
    if (home == nullptr || home[0] != '/') {
        // The entry lies in storage that a later getpwuid call may overwrite; the path built below
        // copies it.
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] != '/') return {{}, "no home folder to keep the game's data in: give --data DIR"};
    return {Absolute(std::filesystem::path(home) / ".local" / "share" / "varnholt"), {}};
}

}  // namespace platform
