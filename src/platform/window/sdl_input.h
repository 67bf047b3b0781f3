#pragma once
// Turns one SDL event into the game's InputEvent; used by the window alone.

#include <SDL2/SDL.h>

#include <optional>

#include <glm/glm.hpp>

#include "platform/window/input_event.h"

namespace platform {

// `pixelScale` converts window coordinates to drawable pixels; `drawable` is the drawable's size.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, glm::vec2 pixelScale, glm::ivec2 drawable);

}  // namespace platform
