#pragma once
// The dressing round the plots: the square's fountain, the bridge, the crags of the town's rise, woods, flowers
// and mountains, and the ground, paths and water as one mesh each.

#include <memory>
#include <vector>

#include "art/city/city_models.h"
#include "art/model/model_builder.h"
#include "art/model/terrain.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace art {

// Tilled earth in furrows, 4.6 square: a rural plot with nothing on it.
void EmptyField(ModelBuilder& b);
// Everything else of the city's land, under `root`: the square and bridge at once, the woods, ground, paths and
// water in load steps of `scene`, which share `terrain`.
void BuildScenery(engine::Scene& scene, engine::Object& root, const std::shared_ptr<Terrain>& terrain);

}  // namespace art
