/*
 * Wraps the system's file calls so that the first failure ends the operation and comes back as a
 * status. Calls that set errno pass it to Failed at once, before another call can change it, and
 * the std::filesystem calls pass their error code the same way. Descriptor closes the file on each
 * early return. Nothing is shared between calls except the counter that keeps temporary names
 * apart.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {
namespace {

// Sorts an errno value into the few kinds callers can act on; the rest stay Io. ENOTDIR counts as
// NotFound because a path that runs through a file leads nowhere.
FileStatus Failed(int error, std::string_view what, const std::filesystem::path& path) {
    FileError kind = FileError::Io;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            kind = FileError::NotFound;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            kind = FileError::Denied;
            break;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            kind = FileError::NoSpace;
            break;
        case EISDIR:
            kind = FileError::NotAFile;
            break;
        default:
            break;
    }
    return {kind, fmt::format("could not {} {}: {}", what, path.string(), std::strerror(error))};
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports whether the close succeeded (it can report a late write error).
    bool Close() {
        const int fd = fd_;
        // Forgotten before closing, so that the destructor can't close the number again after the
        // system has given it to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A write may take only part of the bytes: if 4096 of 10000 go out, the loop goes on with the
// other 5904. An interrupted write is tried again; on false, errno still holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The same folder means the same file system, which rename needs. Process id and counter keep
// writers apart: process 812 first writes "a.toml" as ".a.toml.812-0.tmp".
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    static std::atomic<std::uint64_t> counter{0};
    return path.parent_path() / fmt::format(".{}.{}-{}.tmp", path.filename().string(), ::getpid(), counter++);
}

}  // namespace

FileContent ReadFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return {Failed(errno, "open", path), {}};
    struct stat info{};
    if (::fstat(file.Get(), &info) != 0) return {Failed(errno, "read", path), {}};
    // Opening a folder for reading succeeds, so the kind has to be checked here.
    if (!S_ISREG(info.st_mode)) return {{FileError::NotAFile, fmt::format("{} is not a file", path.string())}, {}};
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return {{FileError::TooLarge, fmt::format("{} is larger than {} bytes", path.string(), maxBytes)}, {}};
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    // The size from fstat is only a first guess; the end is known when read returns 0. A 10-byte
    // file fills the buffer, which grows to 4106 bytes, and the next read finds the end. The
    // buffer never grows past `maxBytes`, and the resize after the loop cuts off the unused part.
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() >= maxBytes) break;
            bytes.resize(std::min<std::uint64_t>(maxBytes, bytes.size() + 4096));  // the file grew, or is special
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {Failed(errno, "read", path), {}};
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return {{}, std::move(bytes)};
}

FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryBeside(path);
    FileStatus status;
    {
        Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (file.Get() < 0) return Failed(errno, "create a file in", path.parent_path());
        if (!WriteAll(file.Get(), bytes)) {
            status = Failed(errno, "write", path);
        } else if (::fsync(file.Get()) != 0) {
            status = Failed(errno, "flush", path);
        } else if (!file.Close()) {
            status = Failed(errno, "close", path);
        }
    }
    if (status && ::rename(temporary.c_str(), path.c_str()) != 0) status = Failed(errno, "replace", path);
    // Whatever step failed, the temporary file goes and `path` keeps its old content.
    if (!status) {
        ::unlink(temporary.c_str());
        return status;
    }
    // The rename itself reaches the disk only when the folder is flushed.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is not looked at: the file has already been replaced by now.
    if (directory.Get() >= 0) ::fsync(directory.Get());
    return {};
}

FileStatus CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Failed(error.value(), "create the folder", folder);
    if (!std::filesystem::is_directory(folder, error)) return Failed(ENOTDIR, "create the folder", folder);
    return {};
}

// A missing file is reported as NotFound, not as success.
FileStatus RemoveFile(const std::filesystem::path& path) {
    if (::remove(path.c_str()) != 0) return Failed(errno, "remove", path);
    return {};
}

FolderListing ListFolder(const std::filesystem::path& folder) {
    FolderListing listing;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Names gathered before an error are dropped below, so a listing is either whole or empty.
        listing.names.push_back(it->path().filename().string());
    }
    if (error) return {Failed(error.value(), "list", folder), {}};
    std::sort(listing.names.begin(), listing.names.end());
    return listing;
}

// An error while looking, such as a parent folder that may not be searched, also gives false.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace platform
