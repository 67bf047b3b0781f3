#pragma once
// The frames a screen is built in: a full screen with its title bar and back button, a popup over its
// backdrop, the small tile popup of the map, and the ink footer for a screen's main buttons.

#include <functional>
#include <string_view>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace engine {
class Object;
}

namespace kit {

struct ScreenFrame {
    engine::Object* root = nullptr;  // the whole screen
    engine::Object* body = nullptr;  // under the title bar: parchment, to the foot (or the footer)
    engine::Label* title = nullptr;
    engine::Button* back = nullptr;
    engine::Object* titleRight = nullptr;  // the title bar's right end (a gold well, say)
};

// Fills `canvasRoot`. `onBack` runs on the back button and (through the screen stack) the back key.
ScreenFrame FullScreen(engine::Object& canvasRoot, std::string_view title, std::function<void()> onBack);
// An ink strip at the foot of `screen` for its main buttons, side by side; returns the row to put them in.
engine::Object& Footer(ScreenFrame& screen);

struct PopupFrame {
    engine::Object* root = nullptr;  // the backdrop, over everything below
    engine::Object* body = nullptr;  // a column inside the padding: put the content here
    engine::Label* title = nullptr;
};

// A popup 900 wide whose height follows its content, centred over a dimmed backdrop, opening with
// look.md's motion. Close it with engine::Destroy(*popup.root).
PopupFrame Popup(engine::Object& canvasRoot, std::string_view title);
// The map's small popup, 560 x 372, placed with its centre at `at` on the canvas.
PopupFrame TilePopup(engine::Object& canvasRoot, std::string_view title, glm::vec2 at);

}  // namespace kit
