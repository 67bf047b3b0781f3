#pragma once
// The six planes of a view-projection matrix, to skip what lies outside.

#include <array>

#include <glm/glm.hpp>

#include "engine/render/bounds.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    bool Sees(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace engine
