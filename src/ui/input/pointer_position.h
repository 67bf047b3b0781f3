#pragma once
// Where the player points now, in the drawable's pixels (y down): the first finger on the screen, or the
// mouse when none is down. The origin when no widget system runs.

#include <glm/glm.hpp>

namespace ui {

glm::vec2 CurrentPointerPosition();

}  // namespace ui
