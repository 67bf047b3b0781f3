#pragma once
// Which way up the game holds the display. The game runs in portrait; a screen may ask for landscape while it
// is open. On a phone the system turns the picture; on a desktop the window's host turns the window, and the
// canvases lay themselves out again for the new shape in the next frame.

#include <cstdint>

#include "engine/base/event.h"

namespace engine {

enum class ScreenOrientation : std::uint8_t { Portrait, LandscapeLeft };

class ScreenOrientationControl {
public:
    ScreenOrientationControl() = delete;

    static ScreenOrientation Current();
    // Heard only on a real change, with the new orientation.
    static void Set(ScreenOrientation orientation);
    static Event<ScreenOrientation>& Changed();
    // Back to portrait with no listeners (a new client run).
    static void Reset();
    static bool IsLandscape(ScreenOrientation orientation) { return orientation == ScreenOrientation::LandscapeLeft; }
};

}  // namespace engine
