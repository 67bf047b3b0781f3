#pragma once
// A small lit village built from the model parts: a walled town with towers and a gate, houses under every roof
// colour, a little keep, a building site, trees, rocks, a pond, paths, soldiers, waving flags and chimney smoke.
// The gallery shows it, and the loading and login scenes stand in front of it.

#include "engine/render/scene_light.h"

namespace engine {
class Scene;
}

namespace art {

// Builds the village and its camera ("Village Camera", pitch 42 degrees, vertical view 26) into the scene.
void BuildVillage(engine::Scene& scene);
// The light and fog the village is meant to be seen in.
engine::SceneLight VillageLight();

}  // namespace art
