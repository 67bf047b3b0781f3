/*
 * Turns PNG or JPEG bytes into an Image and an Image into PNG bytes, with file versions of both
 * built on the in-memory ones. Decoding goes from a signature check through an SDL surface in
 * whatever format the picture has to a second one in RGBA, whose rows are copied out. Encoding
 * borrows the image's pixels as a surface and saves it to a stream that fills a vector, where an
 * empty vector means failure.
 */
#include "platform/image/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

void SetError(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

// Goes by the leading bytes alone, and checks the length first so that short or empty input gives
// null. The names returned are the type strings IMG_LoadTyped_RW takes.
const char* TypeOf(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0) return "PNG";
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return "JPG";
    return nullptr;
}

// An SDL stream that appends what is written to a vector: SDL2 has no growing memory stream of its own.
struct VectorStream {
    static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
        SDL_RWops* stream = SDL_AllocRW();
        if (stream == nullptr) return nullptr;
        stream->type = SDL_RWOPS_UNKNOWN;
        // Only the address is kept, so the vector must outlive the stream and stay where it is.
        stream->hidden.unknown.data1 = &out;
        stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Out(self).size()); };
        // Bytes are only ever appended, so the position reported is the end, whatever offset is
        // asked for.
        stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return static_cast<Sint64>(Out(self).size()); };
        stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            // SDL counts in items, not bytes: size 4 and count 10 append 40 bytes and return 10.
            Out(self).insert(Out(self).end(), bytes, bytes + size * count);
            return count;
        };
        stream->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return stream;
    }
    static std::vector<std::uint8_t>& Out(SDL_RWops* stream) {
        return *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    }
};

}  // namespace

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
    const char* type = TypeOf(bytes);
    if (type == nullptr) {
        SetError(error, "not a PNG or JPEG picture");
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        SetError(error, SDL_GetError());
        return std::nullopt;
    }
    // The 1 hands the stream over to SDL_image, which closes it even when decoding fails.
    SDL_Surface* loaded = IMG_LoadTyped_RW(stream, 1, type);
    if (loaded == nullptr) {
        SetError(error, std::string("the picture does not decode: ") + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means R, G, B, A in memory order on either endianness, which is the layout Image
    // holds.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        SetError(error, SDL_GetError());
        return std::nullopt;
    }
    Image image(converted->w, converted->h);
    const auto* pixels = static_cast<const std::uint8_t*>(converted->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(converted->w) * 4;
    // Row by row, because a surface's pitch may be wider than its pixels while Image has no
    // padding.
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(image.Pixel(0, y), pixels + static_cast<std::size_t>(y) * converted->pitch, rowBytes);
    }
    SDL_FreeSurface(converted);
    return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    // The size must match exactly: a 2 x 3 image needs 24 bytes.
    if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return out;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return out;
    SDL_RWops* stream = VectorStream::Open(out);
    // Saving also closes the stream. Clearing drops whatever was written before a failure, so
    // callers never get a truncated PNG.
    if (stream == nullptr || IMG_SavePNG_RW(surface, stream, 1) != 0) out.clear();
    SDL_FreeSurface(surface);
    return out;
}

std::optional<Image> ReadImageFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + file.string());
        return std::nullopt;
    }
    // An empty file gives no bytes and fails in DecodeImage as an unrecognised picture.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImage(bytes, error);
}

bool WritePngFile(const Image& image, const std::filesystem::path& file, std::string* error) {
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        SetError(error, "the picture does not encode");
        return false;
    }
    // Write beside and rename, so a reader never sees half a file.
    std::filesystem::path partial = file;
    // Appended to the whole name, so a.png becomes a.png.partial in the same directory.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            SetError(error, "cannot write " + partial.string());
            return false;
        }
    }
    std::error_code renameError;
    // The error_code overload reports a failed rename through the result instead of throwing.
    std::filesystem::rename(partial, file, renameError);
    if (renameError) {
        SetError(error, "cannot replace " + file.string() + ": " + renameError.message());
        return false;
    }
    return true;
}

}  // namespace platform
