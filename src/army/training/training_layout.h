#pragma once
// The training screen of a Barracks or the Wall, opened from the barracks' tier windows.

namespace engine {
class Object;
}

namespace army {

class TroopManager;

// The clear window at the head of the training screen, on the reference canvas, where the barracks' model stage
// shows through.
inline constexpr float kTrainingModelView = 500.0f;
// The kind's info texts, filled by the barracks' fader.
inline constexpr int kTrainingInfoTexts = 11;

// Builds the screen (hidden) under the menus' canvas and gives the manager its controls and labels.
engine::Object& BuildTrainingScreen(engine::Object& canvasRoot, TroopManager& troops);

}  // namespace army
