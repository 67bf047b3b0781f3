#pragma once
// Paths into the game's folders. A path is always a folder that the game owns joined with a name that has been
// checked, so that no name read from a file or an answer can lead outside that folder.

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// A single plain name: not empty, not "." or "..", no '/' or '\', no control characters, at most 255 bytes.
bool IsPlainFileName(std::string_view name);

// `folder` / `name`, or nothing when `name` is not a plain file name.
std::optional<std::filesystem::path> JoinFileName(const std::filesystem::path& folder, std::string_view name);

}  // namespace platform
