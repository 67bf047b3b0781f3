#pragma once
// The troop roster screen: the player's trained troops, a folding header per type.

namespace engine {
class Object;
}

namespace army {

class TroopManager;

// Builds the screen (hidden) under the menus' canvas and gives the manager its pool and list.
engine::Object& BuildTroopRoster(engine::Object& canvasRoot, TroopManager& troops);

}  // namespace army
