/*
 * Wraps the caller's RGBA pixels in an SDL surface without copying them and has SDL_image write
 * that as a PNG; a failure goes to stderr and returns false.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

#include "platform/gpu/gpu.h"

namespace platform {

bool SavePng(const char* path, int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) {
        std::fprintf(stderr, "screenshot: no pixels to save\n");
        return false;
    }
    // The format names a packed 32-bit value: on a little-endian machine its bytes lie in memory
    // as R, G, B, A.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        std::fprintf(stderr, "screenshot: %s\n", SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path) == 0;
    if (!saved) std::fprintf(stderr, "screenshot: could not write %s: %s\n", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace platform
