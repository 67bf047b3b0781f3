#pragma once
// The screens that open on a plot: the urban and rural building lists, the description screen of a new
// building, the modifier screen of a standing one, and its upgrade screen.

namespace engine {
class Object;
}

namespace city {

class BuildingManager;
class ResourceManager;

// Builds the four screens, hidden, on `canvasRoot`, and gives the city and the resources their widgets, nodes
// and row templates.
void BuildBuildingScreens(engine::Object& canvasRoot, BuildingManager& city, ResourceManager& resources);

}  // namespace city
