/*
 * Makes a render target from an ordinary Create call: zeroed pixels, 4 bytes each, with any side
 * below 1 raised to 1.
 */
#include "engine/render/texture_store.h"

#include <algorithm>
#include <vector>

namespace engine {

TextureId TextureStore::CreateTarget(int width, int height) {
    const std::vector<std::uint8_t> blank(std::size_t(std::max(width, 1)) * std::size_t(std::max(height, 1)) * 4, 0);
    return Create(std::max(width, 1), std::max(height, 1), blank, TextureFilter::Linear);
}

}  // namespace engine
