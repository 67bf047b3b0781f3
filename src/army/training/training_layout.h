#pragma once
// The training screen of a Barracks or the Wall.

namespace engine {
class Object;
}

namespace army {

class TroopManager;

// Builds the screen (hidden) under the menus' canvas and gives the manager its controls and labels.
engine::Object& BuildTrainingScreen(engine::Object& canvasRoot, TroopManager& troops);
// The button of a Barracks' or the Wall's panel that opens its training screen.
void BuildTrainingOpener(engine::Object& panel, TroopManager& troops, const char* caption);

}  // namespace army
