#pragma once
// The pictures of the troop catalogue: the icon of each type and tier, each kind's gold image and 3D model, the
// tier numbers with their frames, and the type icons.

namespace army {

class TroopManager;

// Fills the manager's picture tables; before it wakes, since the catalogue reads them then.
void FillTroopPictures(TroopManager& troops);

}  // namespace army
