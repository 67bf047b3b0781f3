#pragma once
// The "More" menu of the gameplay scene: sound, volumes and graphics, then support, the web page and log-out,
// with the credits of the game's icons and fonts at its foot.

namespace engine {
class Object;
}

namespace app {

// Builds the menu, hidden, on `canvasRoot`; the More opener shows it.
engine::Object& BuildMoreMenu(engine::Object& canvasRoot);

}  // namespace app
