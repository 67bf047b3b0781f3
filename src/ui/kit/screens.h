#pragma once
// The frames a screen is built in: a full screen with its title bar and back button, a popup over its
// backdrop, the small tile popup of the map, and the ink footer for a screen's main buttons.

#include <functional>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace engine {
class Object;
}

namespace kit {

struct ScreenFrame {
    engine::Handle<engine::Object> root;  // the whole screen
    engine::Handle<engine::Object> body;  // under the title bar: parchment, to the foot (or the footer)
    engine::Handle<engine::Label> title;
    engine::Handle<engine::Button> back;
    engine::Handle<engine::Object> titleRight;  // the title bar's right end (a gold well, say)
};

// Fills `canvasRoot`. `onBack` runs on the back button; the system back key always asks before quitting.
ScreenFrame FullScreen(engine::Object& canvasRoot, std::string_view title, std::function<void()> onBack);
// An ink strip at the foot of `screen` for its main buttons, side by side; returns the row to put them in.
engine::Object& Footer(ScreenFrame& screen);
// The room inside a screen's body that keeps the page's margin on both sides, for a list whose cards would
// otherwise touch the screen's edges.
engine::Object& PageMargin(ScreenFrame& screen);

struct PopupFrame {
    engine::Handle<engine::Object> root;  // the backdrop, over everything below
    engine::Handle<engine::Object> body;  // a column inside the padding: put the content here
    engine::Handle<engine::Label> title;
};

// A popup 900 wide whose height follows its content, centred over a dimmed backdrop, opening with
// look.md's motion.
PopupFrame Popup(engine::Object& canvasRoot, std::string_view title);
// Closes a popup with its motion, then destroys it; harmless twice, or once it is gone.
void ClosePopup(const PopupFrame& popup);
// The map's small popup, 560 x 372, placed with its centre at `at` on the canvas.
PopupFrame TilePopup(engine::Object& canvasRoot, std::string_view title, glm::vec2 at);

}  // namespace kit
