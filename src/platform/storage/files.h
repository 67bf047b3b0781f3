#pragma once
// Whole-file reading and writing for the game's local files, with results in place of exceptions.
//
// A file is replaced by writing a temporary file beside it, flushing it to the disk and renaming it over the
// old one, so a write that is cut short (a full disk, a crash, a killed process) leaves the old file whole.
// Files are made readable by their owner only. Build paths with JoinFileName.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FileError { None, NotFound, Denied, NoSpace, NotAFile, TooLarge, Io };

struct FileStatus {
    FileError error = FileError::None;
    std::string message;  // for the log: what failed, where and why
    bool Ok() const { return error == FileError::None; }
    explicit operator bool() const { return Ok(); }
};

struct FileContent {
    FileStatus status;
    std::string bytes;
};

struct FolderListing {
    FileStatus status;
    std::vector<std::string> names;  // sorted; without "." and ".."
};

inline constexpr std::uint64_t kMaxFileBytes = 512u << 20;

FileContent ReadFile(const std::filesystem::path& path, std::uint64_t maxBytes = kMaxFileBytes);
FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Creates the folder and any missing parents; an existing folder is fine.
FileStatus CreateFolders(const std::filesystem::path& folder);
// Removes a file or an empty folder.
FileStatus RemoveFile(const std::filesystem::path& path);
FolderListing ListFolder(const std::filesystem::path& folder);
bool Exists(const std::filesystem::path& path);

}  // namespace platform
