#pragma once
// The troop-count selector row ("TroopSelectionPrefab"), built under a parent for any screen that lets the
// player choose how many of a kind to send or heal. The caller initialises it with InitialiseAttackCanvas.

namespace engine {
class Object;
}

namespace army {

class TroopPanelReferenceHolder;

TroopPanelReferenceHolder& BuildTroopSelectorRow(engine::Object& parent);

}  // namespace army
