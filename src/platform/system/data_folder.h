#pragma once
// Where the game keeps its local state: the `--data DIR` setting, else $XDG_DATA_HOME/varnholt, else
// ~/.local/share/varnholt. The path is absolute, since the credential store keys its secret by it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DataFolder {
    std::filesystem::path folder;  // empty when none could be found
    std::string error;
};

using EnvironmentLookup = std::function<const char*(const char* name)>;

// `setting` is the value of --data, if given. The environment is injectable for tests. Creates nothing.
DataFolder ResolveDataFolder(std::optional<std::string_view> setting, const EnvironmentLookup& environment = {});

}  // namespace platform
