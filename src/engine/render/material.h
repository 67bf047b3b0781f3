#pragma once
// How a mesh is painted: a colour multiplied with its vertex colours, an optional texture, blending. Several
// renderers share one material; renderers of one mesh and material are drawn together in one call.

#include <glm/glm.hpp>

#include "engine/render/texture_store.h"

namespace engine {

struct Material {
    glm::vec4 color{1.0f};
    TextureId texture;
    bool transparent = false;  // blended, drawn after the solid things, writes no depth
};

}  // namespace engine
