/*
 * Assembles the kingdom map's scenery as objects under a given parent: ground tiles, region land,
 * the border wall and the tap mark, plus the map's light settings. `ShowMapMesh` is the common
 * step that adds a child and gives it a renderer for a shared mesh. The `Build` functions create
 * an object, and the `Fit` functions adapt an existing ground or region to a new size in cells, so
 * they can be called again whenever the size changes.
 */
#include "art/kingdom/kingdom_scenery.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "art/kingdom/map_model_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;
// The size a new region's land gets until `FitRegionLand` is called with another.
constexpr glm::ivec2 kDefaultRegion{120, 120};

}  // namespace

engine::Object& ShowMapMesh(engine::Object& parent, const std::shared_ptr<engine::Mesh>& mesh, const std::string& name,
                            std::shared_ptr<const engine::Material> material) {
    engine::Object& object = parent.AddChild(name);
    object.AddComponent<engine::MeshRenderer>(mesh, std::move(material));
    return object;
}

engine::Object& ShowMapModel(engine::Object& parent, MapModel model, const std::string& name) {
    return ShowMapMesh(parent, MapModelMesh(model), name);
}

engine::Object& BuildGroundTiles(engine::Object& parent, glm::ivec2 cells) {
    engine::Object& ground = parent.AddChild("Kingdom Ground");
    FitGroundTiles(ground, cells);
    return ground;
}

// Rebuilds the whole grid, so anything else hung under `ground` is destroyed as well.
void FitGroundTiles(engine::Object& ground, glm::ivec2 cells) {
    while (ground.ChildCount() > 0) {
        // Destruction has to be immediate: the loop waits for the child count to fall, and a
        // deferred one would never let it end.
        ground.GetWorld().DestroyImmediate(ground.Child(ground.ChildCount() - 1));
    }
    // One more tile on each side, so that the land runs on past the border wall.
    const glm::ivec2 tiles = (glm::max(cells, glm::ivec2(1)) + kGroundTile - 1) / kGroundTile;
    // The tile count rounds up: 120 cells at 50 to a tile make 3, and the loop from -1 to 3 lays 5
    // along the axis. Zero or negative sizes count as one cell.
    for (int j = -1; j <= tiles.y; ++j) {
        for (int i = -1; i <= tiles.x; ++i) {
            engine::Object& tile = ShowMapMesh(ground, GroundTileMesh(), "Ground Tile");
            tile.SetLocalPosition({float(i * kGroundTile), 0.0f, float(j * kGroundTile)});
            tile.Require<engine::MeshRenderer>().castShadows = false;  // it only receives
            const bool inside = i >= 0 && j >= 0 && i < tiles.x && j < tiles.y;
            if (!inside) continue;
            // The lines hang under their tile, so they take its position and go when it is
            // destroyed. Tiles of the outer ring get none.
            engine::Object& lines = ShowMapMesh(tile, GridLinesTileMesh(), "Cell Lines", GridLineMaterial());
            lines.Require<engine::MeshRenderer>().castShadows = false;
        }
    }
}

engine::Object& BuildRegionLand(engine::Object& parent, bool volcanic) {
    engine::Object& region = parent.AddChild(volcanic ? "Volcanic Region" : "Desert Region");
    engine::Object& land = ShowMapMesh(region, RegionMesh(volcanic), "Region Land");
    land.Require<engine::MeshRenderer>().castShadows = false;
    FitRegionLand(region, kDefaultRegion);
    return region;
}

// Stretches the land child and not the region itself, so other children of the region keep their
// size. The child is found by the name `BuildRegionLand` gave it; without it the call does
// nothing.
void FitRegionLand(engine::Object& region, glm::ivec2 cells) {
    engine::Object* land = region.Find("Region Land");
    if (land == nullptr) return;
    land->SetLocalScale({float(std::max(cells.x, 1)), 1.0f, float(std::max(cells.y, 1))});
}

engine::Object& BuildWallPiece(engine::Object& parent, int length) {
    return ShowMapMesh(parent, BorderWallMesh(length), "Wall Piece");
}

// `length` must be above zero, as each side's span is divided by it. A side spans the cells plus
// one, half a cell beyond the kingdom at both ends.
engine::Object& BuildWallRing(engine::Object& parent, glm::ivec2 cells, int length) {
    engine::Object& walls = parent.AddChild("Walls");
    // Round the border just outside the kingdom, each side from one corner to the next: south along +x, east
    // along +z, north back along -x, west back along -z.
    const glm::vec2 low{-0.5f, -0.5f}, high{float(cells.x) + 0.5f, float(cells.y) + 0.5f};
    // Each yaw turns a piece's own +x onto the side's step: -90 degrees about y takes +x to +z,
    // for the east side.
    const struct {
        glm::vec2 from, step;
        float yaw;
        float span;
    } sides[] = {{{low.x, low.y}, {1, 0}, 0.0f, high.x - low.x},
                 {{high.x, low.y}, {0, 1}, -kPi / 2, high.y - low.y},
                 {{high.x, high.y}, {-1, 0}, kPi, high.x - low.x},
                 {{low.x, high.y}, {0, -1}, kPi / 2, high.y - low.y}};
    for (const auto& side : sides) {
        // Whole pieces from the corner; the last one is drawn back to end on the next corner.
        const int count = std::max(1, int(std::ceil(side.span / float(length))));
        for (int i = 0; i < count; ++i) {
            engine::Object& piece = BuildWallPiece(walls, length);
            // With 120 cells and pieces of 10 the span is 121, which needs 13 pieces; the last
            // would start at 120 but is pulled back to 111 and overlaps its neighbour. A piece
            // longer than the side starts at the corner and runs past the next one.
            const float along = std::max(0.0f, std::min(float(i * length), side.span - float(length)));
            const glm::vec2 at = side.from + side.step * along;
            piece.SetLocalPosition({at.x, 0.0f, at.y});
            piece.SetLocalRotation(glm::angleAxis(side.yaw, glm::vec3(0, 1, 0)));
        }
    }
    return walls;
}

engine::Object& BuildTapMark(engine::Object& parent) {
    engine::Object& mark = parent.AddChild("Tap Cube");
    ShowMapMesh(mark, TapBracketsMesh(), "Brackets").Require<engine::MeshRenderer>().castShadows = false;
    ShowMapMesh(mark, TapGlowMesh(), "Glow", TapGlowMaterial()).Require<engine::MeshRenderer>().castShadows = false;
    // Starts hidden; the caller activates it when there is a cell to mark.
    mark.SetActive(false);
    return mark;
}

// The figures are in metres and `kToCells` brings them to map units. At 7.2 metres to a cell, fog
// runs from 35 to about 58 cells and shadows reach about 37.
engine::SceneLight KingdomLight() {
    engine::SceneLight light;
    light.shadowDistance = 132.0f * kingdom::kToCells * 2.0f;  // twice the city's share of ground: the map looks wider
    light.shadowNormalBias = 0.1f * kingdom::kToCells;
    light.fogNear = 180.0f * kingdom::kToCells * 1.4f;
    light.fogFar = 300.0f * kingdom::kToCells * 1.4f;
    return light;
}

}  // namespace art
