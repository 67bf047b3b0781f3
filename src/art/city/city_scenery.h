#pragma once
// The dressing round the plots: the square's fountain, the bridge, the crags of the town's rise, woods, flowers
// and mountains, and the ground, paths and water as one mesh each.

#include <vector>

#include "art/city/city_models.h"
#include "art/model/model_builder.h"
#include "art/model/terrain.h"

namespace engine {
class Object;
}

namespace art {

// Tilled earth in furrows, 4.6 square: a rural plot with nothing on it.
void EmptyField(ModelBuilder& b);
// Everything else of the city's land, under `root`.
void BuildScenery(engine::Object& root, Terrain& terrain);

}  // namespace art
