#pragma once
// Turns PNG or JPEG bytes into an Image and an Image into PNG bytes. Bad or truncated input gives no image and
// a reason, never a crash; the bytes may come from anywhere (a download, a file on disk).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace platform {

// Decodes PNG or JPEG (told apart by their first bytes). On failure returns nullopt and, if given, sets `error`.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// Encodes as an 8-bit RGBA PNG. An empty image gives no bytes.
std::vector<std::uint8_t> EncodePng(const Image& image);

// The same on files, for tools and tests: a missing or unreadable file is an error like a bad one.
std::optional<Image> ReadImageFile(const std::filesystem::path& file, std::string* error = nullptr);
bool WritePngFile(const Image& image, const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace platform
