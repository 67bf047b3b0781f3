#pragma once
// The army on parade, for people to look at: the twenty troop and trap kinds in rows by type and tier, and the
// four heroes behind them in their three poses, on a patch of grass under the village's light ("Army Camera").
// And the barracks hall that the game's camera flies through, seen from its pose in the hall.

namespace engine {
class Scene;
}

namespace gallery {

void BuildArmyShowcase(engine::Scene& scene);
void BuildBarracksShowcase(engine::Scene& scene);

}  // namespace gallery
