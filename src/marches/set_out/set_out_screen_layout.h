#pragma once
// The set-out screen's layout: the four totals and the share of the army, the hero and select-all switches, the
// troop rows, the rally's start time and the three buttons, with a way back to the map.

namespace engine {
class Object;
}

namespace marches {

class TroopAttackSetOut;

// Fills a hidden screen on `canvasRoot` and binds its parts to the manager; returns the screen.
engine::Object& BuildSetOutScreen(engine::Object& canvasRoot, TroopAttackSetOut& setOut);

}  // namespace marches
