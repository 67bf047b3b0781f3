/*
 * Reads the stored id, accepts it only if it has the exact expected shape, and otherwise draws 16
 * random bytes, spells them in hex and saves them.
 */
#include "platform/system/device_id.h"

#include <fmt/format.h>
#include <sys/random.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr const char* kFileName = "device_id";

// Uppercase hex is refused too, so a file edited to "AB..." counts as damaged and is replaced.
bool IsDeviceId(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewDeviceId() {
    unsigned char bytes[16];
    // A short or failed read falls back to std::random_device, which overwrites all 16 bytes,
    // including those already filled.
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        std::random_device device;
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    std::string id;
    // Two digits per byte with a leading zero, so byte 10 gives "0a" and the length is 32 whatever
    // the bytes are.
    for (const unsigned char byte : bytes) id += fmt::format("{:02x}", byte);
    return id;
}

}  // namespace

std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kFileName;
    FileContent content = ReadFile(file, 1024);
    // The saved file ends in a newline, which would make 33 characters and fail the length check.
    while (!content.bytes.empty() && (content.bytes.back() == '\n' || content.bytes.back() == '\r')) {
        content.bytes.pop_back();
    }
    if (content.status && IsDeviceId(content.bytes)) return content.bytes;
    if (content.status) std::fprintf(stderr, "warning: %s is damaged; making a new device id\n", file.c_str());
    std::string id = NewDeviceId();
    const FileStatus saved = WriteFileAtomically(file, id + "\n");
    if (!saved) std::fprintf(stderr, "error: the device id is not kept: %s\n", saved.message.c_str());
    return id;
}

}  // namespace platform
