#pragma once
// The kingdom map's models, one map cell to one unit: each is built once and shared by every object that shows
// it, so that all the objects of a kind draw as instances of one mesh. A model stands on its origin, centred on
// its cell and facing +z; its parts were shaped in metres at 7.2 to a cell, as look.md draws the map.

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"

namespace engine {
struct AnimationClip;
struct Material;
}  // namespace engine

namespace art {

enum class MapModel : std::uint8_t {
    ForestTrees,  // a clump of pines and broadleaves filling a cell
    BurntTrees,   // charred trunks on ash
    ThornyTrees,  // cacti and dry thorn on sand
    AngelOfDeath,
    Anubis,
    FireMonster,
    Minotaur,
    Werewolf,
    Quarry,      // stone
    SilverMine,  // silver
    OreMine,     // ore
    LumberCamp,  // wood
    Farm,        // food
    GoldMine,    // gold
    RockMountain,
    SandMountain,
    Lake,  // in its x-y plane, a unit square: the lake object lies turned flat and is scaled to its cells
    LavaLake,
    Volcano,
    Skull,
    Skeleton,
    Encampment,
    Castle,           // the Default skin
    DarkStoneCastle,  // the DarkStone skin
    SpecialCastle,    // the special account's own
    CentrePillar,
    Count
};

// The model's mesh, built on first use.
const std::shared_ptr<engine::Mesh>& MapModelMesh(MapModel model);
std::string_view MapModelName(MapModel model);
// The height above its origin where the model's labels float.
float MapModelLabelHeight(MapModel model);

// The castle's effects, each its own mesh under the castle: flames on its towers and keep (unlit), the peace
// shield's dome (drawn with ShieldMaterial), and a cage beside the gate while it holds captured heroes.
const std::shared_ptr<engine::Mesh>& CastleFireMesh();
const std::shared_ptr<engine::Mesh>& ShieldDomeMesh();
const std::shared_ptr<engine::Mesh>& CaptiveCageMesh();
std::shared_ptr<const engine::Material> ShieldMaterial();
// "pulse": the dome breathes, a little wider and taller and back, in a 2.4 s loop (on the dome's own object).
std::shared_ptr<const engine::AnimationClip> ShieldPulseClip();
// The dark smoke over a castle that was sacked, rising from its keep; `capacity` puffs at the most.
engine::ParticleSettings CastleSmoke(int capacity);
// The occupancy flag over a resource tile: a pole, and at its top (kTileFlagTop, in cells) a white cloth that
// waves (FlagWaveClip), coloured by its material and drawn kTileFlagClothScale of its own size.
const std::shared_ptr<engine::Mesh>& TileFlagMesh();
const std::shared_ptr<engine::Mesh>& TileFlagClothMesh();
inline constexpr glm::vec3 kTileFlagTop{2.2f / 7.2f, 4.3f / 7.2f, 1.6f / 7.2f};
inline constexpr float kTileFlagClothScale = 1.6f / 7.2f;
std::shared_ptr<const engine::Material> FlagMaterial(std::uint32_t srgbHex);
// The looks of the three lake sizes: a pond is shallow and bright, a lagoon deep.
std::shared_ptr<const engine::Material> LakeMaterial(int size);  // 0 small, 1 medium, 2 large

// The ground: a square of grassland kGroundTile cells wide from its origin (+x, +z), which repeats without a
// seam, and the cell lines over it (drawn with GridLineMaterial), over any region too.
inline constexpr int kGroundTile = 50;
const std::shared_ptr<engine::Mesh>& GroundTileMesh();
const std::shared_ptr<engine::Mesh>& GridLinesTileMesh();
std::shared_ptr<const engine::Material> GridLineMaterial();
// A region's land: a unit square, centred, with a ragged edge; volcanic rock with glowing cracks, or dunes.
const std::shared_ptr<engine::Mesh>& RegionMesh(bool volcanic);
// A border wall piece `length` cells long along +x from its origin, ending in a tower.
const std::shared_ptr<engine::Mesh>& BorderWallMesh(int length);
// The tapped cell's mark: gold brackets on its corners, and a glassy block (TapGlowMaterial).
const std::shared_ptr<engine::Mesh>& TapBracketsMesh();
const std::shared_ptr<engine::Mesh>& TapGlowMesh();
std::shared_ptr<const engine::Material> TapGlowMaterial();

}  // namespace art
