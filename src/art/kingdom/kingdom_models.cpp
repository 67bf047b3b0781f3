/*
 * Builds the kingdom map's meshes, materials, shield animation and smoke settings, and caches all
 * but the smoke settings in function-local statics. The map models come from one table, `kModels`,
 * indexed by `MapModel`; `Build` runs an entry's shaping function on a seeded `ModelBuilder`, and
 * `Once` fills the cache slot on first use. Other meshes follow the same path with their own slot,
 * or use a builder directly where the shape needs an argument. Callers share what they are given,
 * so a change to a returned mesh shows on every object that draws it.
 */
#include "art/kingdom/kingdom_models.h"

#include <array>
#include <cmath>
#include <map>

#include "art/kingdom/map_model_kit.h"
#include "art/model/prop_parts.h"
#include "engine/render/animation_clip.h"
#include "engine/render/material.h"

namespace art {
namespace {

using namespace art::kingdom;

// One row of the model table: what `MapModelMesh`, `MapModelName` and `MapModelLabelHeight` look
// up for a model.
struct ModelEntry {
    std::string_view name;
    void (*build)(ModelBuilder&);
    float labelHeight;  // cells
    bool inCells;       // shaped in cells already, not in metres
};

// The table holds plain function pointers that take just the builder, so these three fix the
// castle's look.
void DefaultCastle(ModelBuilder& b) { Castle(b, CastleLook::Default); }
void DarkCastle(ModelBuilder& b) { Castle(b, CastleLook::DarkStone); }
void OwnCastle(ModelBuilder& b) { Castle(b, CastleLook::Special); }

// Rows are found by position, so they must stay in the order of the `MapModel` enumerators. A new
// enumerator without a row still compiles, but leaves a null `build` at the end of the array.
constexpr std::array<ModelEntry, std::size_t(MapModel::Count)> kModels = {{
    {"Forest Trees", ForestTrees, 0.6f, false},
    {"Burnt Trees", BurntTrees, 0.5f, false},
    {"Thorny Trees", ThornyTrees, 0.5f, false},
    {"Angel of Death", AngelOfDeath, 1.3f, false},
    {"Anubis", Anubis, 1.15f, false},
    {"Fire Monster", FireMonster, 1.05f, false},
    {"Minotaur", Minotaur, 1.1f, false},
    {"Werewolf", Werewolf, 0.95f, false},
    {"Quarry", Quarry, 0.6f, false},
    {"Silver Mine", SilverMine, 0.6f, false},
    {"Ore Mine", OreMine, 0.6f, false},
    {"Lumber Camp", LumberCamp, 0.6f, false},
    {"Farm", Farm, 0.6f, false},
    {"Gold Mine", GoldMine, 0.6f, false},
    {"Mountain", RockMountain, 1.0f, false},
    {"Sand Mountain", SandMountain, 0.8f, false},
    {"Lake", LakeWater, 0.1f, true},
    {"Lava Lake", LavaLake, 0.1f, true},
    {"Volcano", Volcano, 0.9f, false},
    {"Skull", Skull, 0.5f, false},
    {"Skeleton", Skeleton, 0.4f, false},
    {"Encampment", Encampment, 0.55f, false},
    {"Castle", DefaultCastle, 1.05f, false},
    {"Dark Stone Castle", DarkCastle, 0.85f, false},
    {"Special Castle", OwnCastle, 1.1f, false},
    {"Centre Pillar", CentrePillar, 1.3f, false},
}};

// Shapes made in metres are scaled by `kToCells` about the origin; those already in cells are
// built as they are. Scaling a shape with the wrong flag makes it too small or too large by that
// same factor.
std::shared_ptr<engine::Mesh> Build(std::string_view name, std::uint32_t seed, bool inCells,
                                    void (*build)(ModelBuilder&)) {
    ModelBuilder b(seed);
    if (inCells) {
        build(b);
    } else {
        b.At({0, 0, 0}, 0.0f, kToCells, [&] { build(b); });
    }
    return b.Finish(std::string(name));
}

// A mesh built once, on first use.
template <class Make>
const std::shared_ptr<engine::Mesh>& Once(std::shared_ptr<engine::Mesh>& slot, Make&& make) {
    // An empty slot means not built yet, so `make` runs once as long as it returns a mesh.
    if (!slot) slot = make();
    return slot;
}

std::shared_ptr<const engine::Material> MakeMaterial(glm::vec4 color, bool transparent = false) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->transparent = transparent;
    return material;
}

}  // namespace

// A value outside the table falls back to the first model. The seed depends on the index, 31 + 17
// per step, so `Anubis` at index 4 builds with 99; moving an enumerator therefore changes the seed
// its model gets.
const std::shared_ptr<engine::Mesh>& MapModelMesh(MapModel model) {
    static std::array<std::shared_ptr<engine::Mesh>, std::size_t(MapModel::Count)> meshes;
    const auto index = std::size_t(model) < meshes.size() ? std::size_t(model) : 0;
    const ModelEntry& entry = kModels[index];
    return Once(meshes[index],
                [&] { return Build(entry.name, 31u + std::uint32_t(index) * 17u, entry.inCells, entry.build); });
}

// Unlike the mesh, an unknown model gets a neutral name here, and a middling height in
// `MapModelLabelHeight`, not those of the first row.
std::string_view MapModelName(MapModel model) {
    return std::size_t(model) < kModels.size() ? kModels[std::size_t(model)].name : std::string_view("Map Model");
}

float MapModelLabelHeight(MapModel model) {
    return std::size_t(model) < kModels.size() ? kModels[std::size_t(model)].labelHeight : 0.5f;
}

const std::shared_ptr<engine::Mesh>& CastleFireMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] { return Build("Castle Fire", 5, false, CastleFire); });
}

const std::shared_ptr<engine::Mesh>& ShieldDomeMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] {
        auto dome = Build("Shield Dome", 3, true, ShieldDome);
        // Clear through the middle, nearly opaque where the side turns away: 13% to 88%, by how steep it is.
        for (engine::Mesh::Vertex& vertex : dome->vertices) {
            // 0 where the surface faces straight up or down, 1 where it faces sideways; this
            // relies on normals of unit length.
            const float steep = 1.0f - std::abs(vertex.normal.y);
            // The cube keeps the middle clear and gathers the opacity near the rim: at steep 0.5
            // alpha is 0.13 + 0.75 * 0.125 = 0.224, stored as 57 of 255.
            const float alpha = 0.13f + 0.75f * steep * steep * steep;
            // Alpha is the top byte of the packed colour; the lower 24 bits keep the colour the
            // dome was built with.
            vertex.color = (vertex.color & 0x00FFFFFFu) | (std::uint32_t(alpha * 255.0f + 0.5f) << 24);
        }
        // The vertices were edited after `Finish` had made the mesh, so this must follow the last
        // edit.
        dome->Changed();
        return dome;
    });
}

std::shared_ptr<const engine::AnimationClip> ShieldPulseClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip = [] {
        auto pulse = std::make_shared<engine::AnimationClip>();
        pulse->name = "pulse";
        pulse->length = 2.4f;
        // The last key repeats the first and sits at the clip's length, so the loop joins without
        // a jump.
        pulse->curves.push_back({"",
                                 engine::AnimatedProperty::Scale,
                                 {{0.0f, {1, 1, 1}}, {1.2f, {1.03f, 1.05f, 1.03f}}, {2.4f, {1, 1, 1}}}});
        return pulse;
    }();
    return clip;
}

// Starts from the stock smoke preset, so a field not set here keeps the preset's value. Three
// puffs a second living three seconds make about nine at once; a smaller `capacity` thins the
// plume.
engine::ParticleSettings CastleSmoke(int capacity) {
    engine::ParticleSettings smoke = engine::ParticleSettings::Smoke();
    smoke.capacity = capacity;
    smoke.rate = 3.0f;
    smoke.lifetime = 3.0f;
    smoke.startSize = 0.07f;
    smoke.endSize = 0.3f;
    smoke.velocity = {0.03f, 0.32f, 0.0f};
    smoke.spread = 0.03f;
    smoke.acceleration = {0.06f, 0.0f, -0.02f};
    smoke.startColor = glm::vec4(Srgb(0x6A6470), 0.85f);
    // Fades to zero alpha, so a puff is already invisible when its life ends.
    smoke.endColor = glm::vec4(Srgb(colors::Smoke), 0.0f);
    return smoke;
}

const std::shared_ptr<engine::Mesh>& CaptiveCageMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] { return Build("Captive Cage", 9, false, CaptiveCage); });
}

// Plain white, leaving the look to the alpha that `ShieldDomeMesh` writes into the vertices;
// without the transparent flag that alpha would not show as see-through.
std::shared_ptr<const engine::Material> ShieldMaterial() {
    static const auto material = MakeMaterial(glm::vec4(1.0f), true);
    return material;
}

const std::shared_ptr<engine::Mesh>& TileFlagMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] { return Build("Tile Flag", 13, false, TileFlag); });
}

// Does not go through `Build`, so no scaling to cells happens here; whoever shows the cloth
// applies `kTileFlagClothScale`.
const std::shared_ptr<engine::Mesh>& TileFlagClothMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] { return FlagClothMesh(); });
}

// One material per colour value, kept for the life of the program, so flags of the same colour
// share it. The lookup inserts an empty entry for a new colour, which the next line fills.
std::shared_ptr<const engine::Material> FlagMaterial(std::uint32_t srgbHex) {
    static std::map<std::uint32_t, std::shared_ptr<const engine::Material>> materials;
    auto& material = materials[srgbHex];
    if (!material) material = MakeMaterial(glm::vec4(Srgb(srgbHex), 1.0f));
    return material;
}

std::shared_ptr<const engine::Material> LakeMaterial(int size) {
    static const std::array<std::shared_ptr<const engine::Material>, 3> materials = {
        MakeMaterial({1.08f, 1.12f, 1.06f, 1.0f}), MakeMaterial(glm::vec4(1.0f)),
        MakeMaterial({0.84f, 0.9f, 1.0f, 1.0f})};
    // Sizes out of range take the nearest look: -1 gives the small lake, 5 the large one.
    return materials[std::size_t(std::clamp(size, 0, 2))];
}

const std::shared_ptr<engine::Mesh>& GroundTileMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] { return Build("Ground Tile", 17, true, GroundTile); });
}

const std::shared_ptr<engine::Mesh>& GridLinesTileMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] { return Build("Grid Lines", 19, true, GridLines); });
}

std::shared_ptr<const engine::Material> GridLineMaterial() {
    static const auto material = MakeMaterial({1.0f, 1.0f, 1.0f, 0.2f}, true);
    return material;
}

// One slot for each kind of land. The builder is used directly because `Region` takes the kind as
// an argument.
const std::shared_ptr<engine::Mesh>& RegionMesh(bool volcanic) {
    static std::array<std::shared_ptr<engine::Mesh>, 2> meshes;
    return Once(meshes[volcanic ? 1 : 0], [volcanic] {
        ModelBuilder b(volcanic ? 23u : 29u);
        Region(b, volcanic);
        return b.Finish(volcanic ? "Volcanic Region" : "Desert Region");
    });
}

// One mesh per length. A `std::map` does not move its entries when others are added, so the
// returned reference stays valid as more lengths are built.
const std::shared_ptr<engine::Mesh>& BorderWallMesh(int length) {
    static std::map<int, std::shared_ptr<engine::Mesh>> meshes;
    return Once(meshes[length], [length] {
        ModelBuilder b(37);
        BorderWall(b, length);
        return b.Finish("Border Wall");
    });
}

const std::shared_ptr<engine::Mesh>& TapBracketsMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] {
        ModelBuilder b(41);
        const Color gold = Linear(0xFFE58A);
        b.Unlit([&] {
            for (const float x : {-1.0f, 1.0f}) {
                for (const float z : {-1.0f, 1.0f}) {
                    // Just above the ground, so that the brackets do not coincide with its
                    // surface.
                    const glm::vec3 corner{x * 0.5f, 0.04f, z * 0.5f};
                    // Multiplying by the corner's sign makes the beams run inwards: from 0.5 to
                    // 0.22 on one side and from -0.5 to -0.22 on the other, leaving a gap of 0.44
                    // along the edge.
                    b.Beam(corner, corner - glm::vec3(x * 0.28f, 0, 0), 0.06f, gold);
                    b.Beam(corner, corner - glm::vec3(0, 0, z * 0.28f), 0.06f, gold);
                }
            }
        });
        return b.Finish("Tap Brackets");
    });
}

const std::shared_ptr<engine::Mesh>& TapGlowMesh() {
    static std::shared_ptr<engine::Mesh> mesh;
    return Once(mesh, [] {
        ModelBuilder b(43);
        b.Unlit([&] { b.Box({0, 0, 0}, {0.96f, 0.35f, 0.96f}, Linear(0xFFE58A)); });
        return b.Finish("Tap Glow");
    });
}

// The gold is in the mesh's own colour; this white material adds just the 0.3 alpha.
std::shared_ptr<const engine::Material> TapGlowMaterial() {
    static const auto material = MakeMaterial({1.0f, 1.0f, 1.0f, 0.3f}, true);
    return material;
}

}  // namespace art
