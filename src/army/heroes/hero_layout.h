#pragma once
// The hero's screens: the player's hero with its XP and gear boosts, the selection screen that browses the hero
// kinds, and the rename popup.

#include "engine/base/handle.h"

namespace engine {
class Object;
}

namespace army {

class HeroManager;

struct HeroScreens {
    engine::Handle<engine::Object> hero;       // the player's hero
    engine::Handle<engine::Object> selection;  // choosing a hero
    engine::Handle<engine::Object> rename;
    engine::Handle<engine::Object> gearSlots;  // the row where the gear cabinet's slots go
};

// Builds the three screens under the menu canvas, hidden, and the scene's hero objects (one a kind of the hero
// table) on the selection screen's stage.
HeroScreens BuildHeroScreens(engine::Object& screens, HeroManager& heroes);

// Opens the selection screen on the hero it shows.
void OpenHeroSelection(HeroManager& heroes);
// Opens the player's hero screen with fresh panels.
void OpenHeroScreen(const HeroScreens& screens, HeroManager& heroes);

}  // namespace army
