#pragma once
// The city's roads: the main ones through the gate to the stronghold, across the square, out to the fields and over
// the bridge, and a lane from each plot's door to the nearest of them.

#include <vector>

#include "art/city/city_models.h"
#include "art/model/terrain.h"

namespace art {

void AddCityPaths(Terrain& terrain, const std::vector<CityPlot>& plots);

}  // namespace art
