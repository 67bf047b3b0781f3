#pragma once
// The dressing round the plots: roads from every door to the gate, the square's fountain, the bridge, the crags of
// the town's rise, woods, fields' edges and mountains, and the ground, paths and water as one mesh each.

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
// The main roads, and a lane from each plot's door to the nearest of them.
void AddCityPaths(Terrain& terrain, const std::vector<CityPlot>& plots);
// Everything else of the city's land, under `root`.
void BuildScenery(engine::Object& root, Terrain& terrain);

}  // namespace art
