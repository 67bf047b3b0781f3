#pragma once
// The living bits of a model that are not baked into its mesh: flags that wave and chimneys that smoke. Parts
// note them here, in the model's own space; the scene builder puts the animated objects there.

#include <vector>

#include <glm/glm.hpp>

#include "art/palette.h"

namespace art {

struct FlagPoint {
    glm::vec3 top{0.0f};  // where the cloth hangs from, at the pole's top
    float yaw = 0.0f;     // radians; the cloth streams along +x turned by this
    Hex color = colors::War;
    float scale = 1.0f;
};

struct Attachments {
    std::vector<FlagPoint> flags;
    std::vector<glm::vec3> smoke;  // chimney mouths
};

}  // namespace art
