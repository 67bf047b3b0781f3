#pragma once
// The map's models put into a scene: a model on an object, the ground in tiles of one shared mesh, the regions'
// land, the border wall's pieces and the tapped cell's mark, and the light the map is seen in. One map cell is
// one unit; nothing here has a collider.

#include <string>

#include <glm/glm.hpp>

#include "art/kingdom/kingdom_models.h"
#include "engine/render/scene_light.h"

namespace engine {
class Object;
}

namespace art {

// A child of `parent` named `name` that shows the model, at its origin.
engine::Object& ShowMapModel(engine::Object& parent, MapModel model, const std::string& name);
engine::Object& ShowMapMesh(engine::Object& parent, const std::shared_ptr<engine::Mesh>& mesh, const std::string& name,
                            std::shared_ptr<const engine::Material> material = nullptr);

// The grassland and its cell lines from the origin over `cells`, in tiles that are instances of one mesh each.
engine::Object& BuildGroundTiles(engine::Object& parent, glm::ivec2 cells);
void FitGroundTiles(engine::Object& ground, glm::ivec2 cells);

// A region's land centred on its object, sized to `cells` by FitRegionLand (a default region until then).
engine::Object& BuildRegionLand(engine::Object& parent, bool volcanic);
void FitRegionLand(engine::Object& region, glm::ivec2 cells);

// One wall piece, `length` cells along +x, and the ring of them round a kingdom of `cells`, as the children of
// a new object "Walls" in order round the border.
engine::Object& BuildWallPiece(engine::Object& parent, int length);
engine::Object& BuildWallRing(engine::Object& parent, glm::ivec2 cells, int length);

// The tapped cell's mark, hidden.
engine::Object& BuildTapMark(engine::Object& parent);

// The light and fog of the map view: the city's sun, with shadows and fog fitted to the map's scale.
engine::SceneLight KingdomLight();

}  // namespace art
