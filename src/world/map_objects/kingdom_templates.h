#pragma once
// The map's objects as the pools copy them: each kind's model, built once and shared by every copy so that a
// kind draws as one batch, with its components and labels. Map objects carry no collider: only the ground takes
// taps. Also the ground, the region marks, the border walls and the tap cube. One map cell is one world unit;
// a model stands on its origin, centred on its cell.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"

namespace engine {
class Object;
struct Material;
}  // namespace engine

namespace world {

enum class KingdomObjectType : std::int32_t;

// The canvas the map objects' labels go on: a canvas root drawn over the map view. Set it before the pools are
// built; without one, objects have no labels.
void SetKingdomLabelCanvas(engine::Object& canvasRoot);

// A new copy of a map object of `kind` under `parent`, named after its kind and hidden (the pool shows it).
// Its components are set up: CastleScript (with its skins, fire, smoke, dome, captive mark and labels),
// ResourceTileScript (level and flag), MonsterScript with FixedPathPatrol, AssignLakeScript, AttackLine. A kind
// that has no pool gives an empty object named after it, and logs.
engine::Object& MakeKingdomTemplate(KingdomObjectType kind, engine::Object& parent);
// The kinds the placement takes objects of, each of which has a template.
const std::vector<KingdomObjectType>& PooledKingdomKinds();

// The castle materials of the map: gold for the king's castle, normal for every other. The map's handler holds
// these two (goldCastleMat, normalCastleMat); the castles take them from here.
std::shared_ptr<const engine::Material> GoldCastleMaterial();
std::shared_ptr<const engine::Material> NormalCastleMaterial();

// The kingdom's grassland: a visual only, `cells` wide (x) and deep (z) from its origin; whoever places it adds
// the collider. Drawn in tiles of one shared mesh, so the whole kingdom costs one draw.
engine::Object& BuildKingdomGround(engine::Object& parent, glm::ivec2 cells);
// Lays the ground's tiles anew for a kingdom of another size.
void FitKingdomGround(engine::Object& ground, glm::ivec2 cells);

enum class KingdomRegion { Volcanic, Desert };
// A region's land, centred on its object: black rock with glowing cracks, or sand with dunes. Sized to a default
// region until FitRegionMarker gives it the region's rectangle.
engine::Object& BuildRegionMarker(engine::Object& parent, KingdomRegion region);
void FitRegionMarker(engine::Object& marker, glm::ivec2 cells);

// One piece of the wall along the kingdom's border: `kBorderWallPieceLength` cells of curtain wall along +x from
// its origin, ending in a tower.
inline constexpr int kBorderWallPieceLength = 10;
engine::Object& BuildBorderWallPiece(engine::Object& parent);
// The border wall round a kingdom of `cells`, as pieces under a new object named "Walls" (the pieces are its
// children, in order round the border).
engine::Object& BuildBorderWalls(engine::Object& parent, glm::ivec2 cells);

// The mark on a tapped cell, a cell wide, hidden: shown for a moment by the map input.
engine::Object& BuildTapCube(engine::Object& parent);

}  // namespace world
