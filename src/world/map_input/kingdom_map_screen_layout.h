#pragma once
// The map's own screen over the kingdom view: the view's cell and the kingdom's welcome, the go-to entry, the
// home, bookmarks and random-teleport buttons, the map's loading spinner, the bookmark list and the tile popup.

namespace engine {
class Object;
}

namespace world {

class BookMarkHandler;
class KingdomInputUI;
class KingdomPopUpOprations;

// Fills `kingdomView` (shown only in the kingdom view) and binds its parts to the map's managers.
void BuildKingdomMapScreen(engine::Object& kingdomView, KingdomInputUI& input, KingdomPopUpOprations& popup,
                           BookMarkHandler& bookmarks);

}  // namespace world
