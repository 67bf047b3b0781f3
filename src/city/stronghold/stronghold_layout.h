#pragma once
// The stronghold's own panel in the building's screen: its boosts, and the player's buildings with the skins.

namespace engine {
class Object;
}

namespace city {

class StrongholdManagerDeux;

void BuildStrongholdPanel(engine::Object& panel, StrongholdManagerDeux& stronghold);

}  // namespace city
