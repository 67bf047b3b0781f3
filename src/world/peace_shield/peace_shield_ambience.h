#pragma once
// The castle view's three moods of the peace shield, as the ambience shows them: under a shield the city sits in
// a pale blue dome and its river takes a blue sheen; under attack braziers burn round the keep, the river runs
// dark red and the sun turns warm; otherwise the city looks as it was built.

namespace engine {
class Scene;
}

namespace world {

class PeaceShieldManager;

// Builds the dome, the braziers and the river's sheen in the castle view, hidden, and gives the ambience its
// three sets.
void BuildPeaceShieldAmbience(engine::Scene& scene, PeaceShieldManager& ambience);

}  // namespace world
