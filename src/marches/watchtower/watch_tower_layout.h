#pragma once
// The watchtower's screens: the list of warnings, the glow round the screen's edge, and the watchtower's own
// panel in the building screen (its benefits by level, and the way to the warnings).

#include <functional>

namespace engine {
class Object;
}

namespace marches {

class WatchTowerManager;

// The warning list, hidden, on `canvasRoot`, with the watchtower's pool of row templates.
engine::Object& BuildWatchTowerScreen(engine::Object& canvasRoot, WatchTowerManager& tower);
// The glow over the whole of `canvasRoot`, hidden until a warning comes.
void BuildWatchTowerGlow(engine::Object& canvasRoot, WatchTowerManager& tower);
// The benefit list and the warnings button in the watchtower's panel; the benefit rows go in its list.
void BuildWatchTowerPanel(engine::Object& panel, WatchTowerManager& tower, std::function<void()> openWarnings);

}  // namespace marches
