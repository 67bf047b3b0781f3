#pragma once
// A picture within a texture: an icon of the atlas, a panel skin, a glyph page's cell.

#include <glm/glm.hpp>

#include "engine/render/texture_store.h"

namespace engine {

struct Sprite {
    TextureId texture;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (top left), u1, v1 (bottom right)
    glm::vec2 size{0.0f};                  // the picture's own size in pixels
    glm::vec4 border{0.0f};                // nine-slice borders in pixels: left, bottom, right, top
    float pixelsPerUnit = 1.0f;            // how many of its pixels make one canvas unit

    explicit operator bool() const { return static_cast<bool>(texture); }
};

}  // namespace engine
