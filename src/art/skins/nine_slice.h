#pragma once
// Appends a sprite to a UI draw list as quads: whole, or as a nine-slice whose corners keep their size while
// the edges and middle stretch. For the widgets' images and for anything that draws skins directly.

#include <glm/glm.hpp>

#include <cstdint>

#include "art/skins/skin.h"
#include "engine/render/sprite.h"
#include "engine/render/ui_draw_list.h"

namespace art {

// `rect` is x, y, width, height in the list's pixels (y down); `scale` maps the sprite's pixels to them (the
// canvas's scale), so borders shrink with the screen. Runs with the same texture and clip are merged.
void AppendSprite(engine::UiDrawList& list, const engine::Sprite& sprite, glm::vec4 rect, std::uint32_t colour,
                  float scale = 1.0f, glm::ivec4 clip = glm::ivec4(0));

// A skin over a widget's rectangle: grown by the skin's outset, nine-sliced (or whole, for fixed skins).
void AppendSkin(engine::UiDrawList& list, const SkinSprite& skin, glm::vec4 rect, std::uint32_t colour,
                float scale = 1.0f, glm::ivec4 clip = glm::ivec4(0));

}  // namespace art
