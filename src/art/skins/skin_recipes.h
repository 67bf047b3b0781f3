#pragma once
// Paints one skin of look.md's recipes at the reference canvas's size (1080 wide), with its nine-slice borders.

#include <glm/glm.hpp>

#include "art/skins/skin.h"
#include "platform/image/image.h"

namespace art {

struct SkinPicture {
    platform::Image image;
    glm::vec4 border{0.0f};  // nine-slice: left, bottom, right, top, in pixels of the picture
    glm::vec4 outset{0.0f};  // how far the picture reaches past the widget's rectangle: left, bottom, right, top
    glm::vec2 naturalSize{0.0f};
    bool fixedSize = false;
};

SkinPicture PaintSkin(Skin skin);

namespace recipes {
// The painters, grouped by kind; PaintSkin picks one.
SkinPicture Panel(Skin skin);
SkinPicture Button(Skin skin);
SkinPicture RoundButton(Skin skin);
SkinPicture Row(Skin skin);
SkinPicture Tile(Skin skin);
SkinPicture Tab(Skin skin);
SkinPicture Sunken(Skin skin);
SkinPicture Badge(Skin skin);
SkinPicture Ornament(Skin skin);
}  // namespace recipes

}  // namespace art
