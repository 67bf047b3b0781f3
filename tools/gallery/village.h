#pragma once
// A small lit village built from the model parts: a walled town with towers and a gate, houses under every roof
// colour, a little keep, a building site, trees, rocks, a pond, paths, soldiers, waving flags and chimney smoke.
// The gallery shows it; the game can reuse it as a backdrop.

#include "engine/render/scene_light.h"

namespace engine {
class Scene;
}

namespace gallery {

// Builds the village and its camera ("Village Camera", pitch 42 degrees, vertical view 26) into the scene.
void BuildVillage(engine::Scene& scene);
// The light and fog the village is meant to be seen in.
engine::SceneLight VillageLight();

}  // namespace gallery
