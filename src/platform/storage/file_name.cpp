/*
 * Checks a name byte by byte before joining it to a folder.
 */
#include "platform/storage/file_name.h"

namespace platform {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (const char c : name) {
        // Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, pass instead of comparing as
        // negative numbers below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

std::optional<std::filesystem::path> JoinFileName(const std::filesystem::path& folder, std::string_view name) {
    if (!IsPlainFileName(name)) return std::nullopt;
    return folder / std::filesystem::path(name);
}

}  // namespace platform
