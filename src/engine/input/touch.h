#pragma once
// One finger on the screen (or the mouse with its button down), as the game reads it this frame.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // small and reused: the lowest free id when the finger went down
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};  // the drawable's pixels, y down
    glm::vec2 deltaPosition{0.0f};
    glm::vec2 startPosition{0.0f};
    double startTime = 0.0;
    std::int64_t pointer = 0;  // the window's own id for it
    bool movedThisFrame = false;

    bool Over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
