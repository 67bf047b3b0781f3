#pragma once
// The building pictures' gallery page: the Stronghold at the width of a building screen's head, and smaller
// pictures of other buildings side by side, each drawn once on the portrait stage.

namespace engine {
class Object;
}

// Builds the page under `canvasRoot` (a canvas's object).
void BuildPortraitGalleryPage(engine::Object& canvasRoot);

// The troop and hero pictures' page: every troop kind in rows by type, and the four heroes, close up on the
// same stage.
void BuildTroopPortraitGalleryPage(engine::Object& canvasRoot);
