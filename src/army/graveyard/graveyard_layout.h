#pragma once
// The graveyard's own panel in the building screen, and its two card templates.

namespace engine {
class Object;
}

namespace core {
class GameManager;
}

namespace army {

// Fills `panel` with the two areas of dead heroes and puts the graveyard object ("id_5") on it.
void BuildGraveyardPanel(engine::Object& panel);
// Registers the card ("id_5") and the sub-card ("id_6") with the game's registry.
void RegisterGraveyardTemplates(core::GameManager& registry);

}  // namespace army
