#pragma once
// The rally chosen on the rally screen for joining; the join set-out screen and the join request read it.

#include <string>

#include <glm/vec2.hpp>

namespace alliance {

struct AllianceRallyUI {
    std::string currentlySelectedRallyID;
    glm::ivec2 currentlySelectedRallyOwnerCoordinates{0};  // the rally owner's castle cell
};

}  // namespace alliance
