/*
 * Builds one scene root and hangs the whole display from it: ground, regions and wall ring first,
 * then models, march lines and the tap mark. Models go through one helper that turns a cell into a
 * world position, one world unit to a cell, and returns the object so the caller can turn, rescale
 * or dress it. Extras such as a shield, fire or flag become children of the model they belong to
 * and so follow its place and scale. The camera comes last, on a root of its own, aimed at a fixed
 * view unless an environment variable gives another.
 */
#include "map_showcase.h"

#include <cstdio>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>

#include "art/icons/icons.h"
#include "art/kingdom/kingdom_models.h"
#include "art/kingdom/kingdom_scenery.h"
#include "art/model/prop_life.h"
#include "art/model/sky_camera.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace gallery {
namespace {

using art::MapModel;

// Columns along x and rows along z, shared by the ground tiles and the wall ring so that the two
// agree on the map's size.
constexpr glm::ivec2 kCells{16, 14};

// Adds half a cell so that the model stands in the middle of it: cell {1, 1} puts it at (1.5, 0,
// 1.5). The cell's y becomes world z. Fractions are allowed, and {14.5, 8.5} lands on the corner
// between cells, at (15, 0, 9).
engine::Object& Put(engine::Object& root, MapModel model, glm::vec2 cell, float scale = 1.0f) {
    engine::Object& object = art::ShowMapModel(root, model, std::string(art::MapModelName(model)));
    object.SetLocalPosition({cell.x + 0.5f, 0.0f, cell.y + 0.5f});
    object.SetLocalScale(glm::vec3(scale));
    return object;
}

// Stretches one sprite between two cell centres, placed at their midpoint. From {1, 1} to {4, 3.5}
// the ends are (1.5, 1.5) and (4.5, 4) in x and z, so the middle is (3, 2.75) and the length about
// 3.9.
void Line(engine::Object& root, glm::vec2 from, glm::vec2 to, glm::vec4 color) {
    engine::Object& line = root.AddChild("March Line");
    const glm::vec3 a{from.x + 0.5f, 0.05f, from.y + 0.5f}, b{to.x + 0.5f, 0.05f, to.y + 0.5f};
    line.SetLocalPosition((a + b) * 0.5f);
    // atan2(dx, dz) measures the heading from +z, while the sprite's length runs along its own x,
    // hence the quarter turn taken off. A line straight along +x gives atan2(d, 0) minus a quarter
    // turn, which is no rotation.
    line.SetLocalRotation(glm::angleAxis(std::atan2(b.x - a.x, b.z - a.z) - 1.5707963f, glm::vec3(0, 1, 0)));
    auto& sprite = line.AddComponent<engine::WorldSprite>();
    sprite.faceCamera = false;
    sprite.size = {glm::distance(a, b), 0.35f};
    sprite.sprite = art::Icons::Shared().Get("arrow-right", art::IconLook::White);  // the picture runs a to b
    sprite.tileLength = 0.3f;
    sprite.color = color;
}

}  // namespace

void BuildMapShowcase(engine::Scene& scene) {
    engine::Object& root = scene.CreateRoot("Map Showcase");
    art::BuildGroundTiles(root, kCells);
    engine::Object& desert = art::BuildRegionLand(root, false);
    desert.SetLocalPosition({13.0f, 0.0f, 10.0f});
    art::FitRegionLand(desert, {7, 7});
    engine::Object& volcanic = art::BuildRegionLand(root, true);
    volcanic.SetLocalPosition({3.0f, 0.0f, 12.5f});
    art::FitRegionLand(volcanic, {7, 5});
    art::BuildWallRing(root, kCells, 10);

    // Castles: each look, the shielded one, the burning one, the one holding captives, the king's.
    Put(root, MapModel::Castle, {1, 1});
    Put(root, MapModel::DarkStoneCastle, {3, 1});
    Put(root, MapModel::SpecialCastle, {5, 1});
    engine::Object& shielded = Put(root, MapModel::Castle, {7, 1});
    // Only the dome's own renderer stops casting shadows; the castle under it is left as it was.
    art::ShowMapMesh(shielded, art::ShieldDomeMesh(), "Shield", art::ShieldMaterial())
        .Require<engine::MeshRenderer>()
        .castShadows = false;
    engine::Object& burning = Put(root, MapModel::DarkStoneCastle, {9, 1});
    art::ShowMapMesh(burning, art::CastleFireMesh(), "Fire");
    engine::Object& smoke = burning.AddChild("Smoke");
    smoke.SetLocalPosition({0.0f, 0.75f, -0.02f});
    // Prewarming runs the smoke ahead by 3 seconds, so the plume is already there when the page
    // first shows.
    smoke.AddComponent<engine::ParticleSystem>(art::CastleSmoke(12), 7u).Prewarm(3.0f);
    engine::Object& holding = Put(root, MapModel::Castle, {11, 1});
    art::ShowMapMesh(holding, art::CaptiveCageMesh(), "Captives");
    engine::Object& king = Put(root, MapModel::Castle, {13, 1});
    // A new material is made for this one renderer, so the gold colour can't spread to the other
    // castles.
    king.Require<engine::MeshRenderer>().material = [] {
        auto gold = std::make_shared<engine::Material>();
        gold->color = {1.0f, 0.88f, 0.5f, 1.0f};
        return gold;
    }();
    Put(root, MapModel::CentrePillar, {7, 6});

    // The five monsters and the six resource sites, three of them flagged.
    const MapModel monsters[] = {MapModel::AngelOfDeath, MapModel::Anubis, MapModel::FireMonster, MapModel::Minotaur,
                                 MapModel::Werewolf};
    // Cells 1, 4, 7, 10 and 13 along x.
    for (int i = 0; i < 5; ++i) Put(root, monsters[i], {1.0f + i * 3.0f, 3.5f});
    const MapModel sites[] = {MapModel::Quarry,     MapModel::SilverMine, MapModel::OreMine,
                              MapModel::LumberCamp, MapModel::Farm,       MapModel::GoldMine};
    const std::uint32_t flags[] = {0x3FBF4A, 0x3A9BE0, 0xD0342C};
    for (int i = 0; i < 6; ++i) {
        engine::Object& site = Put(root, sites[i], {1.0f + i * 2.4f, 6.0f});
        // The flag colours have three entries, so this bound also keeps flags[i] in range.
        if (i < 3) {
            engine::Object& pole = art::ShowMapMesh(site, art::TileFlagMesh(), "Flag");
            // The cloth hangs from a child at the pole's top, so its scale and its animation leave
            // the pole alone.
            engine::Object& top = pole.AddChild("Flag Top");
            top.SetLocalPosition(art::kTileFlagTop);
            top.SetLocalScale(glm::vec3(art::kTileFlagClothScale));
            art::ShowMapMesh(top, art::TileFlagClothMesh(), "Cloth", art::FlagMaterial(flags[i]));
            auto& wave = top.AddComponent<engine::Animator>();
            wave.AddClip(art::FlagWaveClip());
            // Play finds the clip by name, so the clip is added first. The second argument is 0,
            // 0.4 and 0.8 for the three flags.
            wave.Play("wave", 0.4f * float(i));
        }
    }
    Put(root, MapModel::Encampment, {4, 8});
    Put(root, MapModel::Skull, {10, 8});
    Put(root, MapModel::Skeleton, {12, 8});

    // Woods of the three kinds, each copy turned its own way.
    for (int i = 0; i < 6; ++i) {
        // Three columns by two rows: i = 4 gives column 1, row 1, so its copies stand at {1, 10},
        // {2, 13} and {13, 12}. The angles are in radians and may pass a full turn.
        const int column = i % 3, row = i / 3;
        Put(root, MapModel::ForestTrees, {float(column), 9.0f + float(row)})
            .SetLocalRotation(glm::angleAxis(float(i) * 1.9f, glm::vec3(0, 1, 0)));
        Put(root, MapModel::BurntTrees, {float(1 + column), 12.0f + float(row)})
            .SetLocalRotation(glm::angleAxis(float(i) * 2.3f, glm::vec3(0, 1, 0)));
        Put(root, MapModel::ThornyTrees, {float(12 + column), 11.0f + float(row)})
            .SetLocalRotation(glm::angleAxis(float(i) * 1.3f, glm::vec3(0, 1, 0)));
    }
    Put(root, MapModel::RockMountain, {14, 4}, 2.0f);
    Put(root, MapModel::SandMountain, {14.5f, 8.5f}, 2.0f);
    Put(root, MapModel::Volcano, {5.5f, 12}, 1.2f);
    // Lakes lie flat, scaled to their cells: a pond, a lake and a lagoon.
    const glm::vec3 lakes[] = {{8.0f, 10.5f, 2.0f}, {10.0f, 11.0f, 3.0f}, {8.5f, 13.0f, 4.0f}};
    for (int i = 0; i < 3; ++i) {
        // In the table x and y are the cell and z is the size.
        engine::Object& lake = Put(root, MapModel::Lake, {lakes[i].x, lakes[i].y});
        // A quarter turn about x lays the picture's upright plane on the ground, so its local y
        // now runs along world z. That is why the depth is set through the y scale below: size 2
        // gives 2 across and 1.6 deep.
        lake.SetLocalRotation(glm::angleAxis(1.5707963f, glm::vec3(1, 0, 0)));
        lake.SetLocalScale({lakes[i].z, lakes[i].z * 0.8f, 1.0f});
        lake.Require<engine::MeshRenderer>().material = art::LakeMaterial(i);
        lake.Require<engine::MeshRenderer>().castShadows = false;
    }
    // This one isn't turned, so its depth across the ground is the z scale.
    Put(root, MapModel::LavaLake, {2.5f, 13.5f}).SetLocalScale({2.5f, 2.5f, 2.0f});

    // Runs from the first castle to the second monster, whose cell is 1 + 1 * 3 = 4 along x.
    Line(root, {1, 1}, {4, 3.5f}, {1, 0, 0, 1});
    Line(root, {7, 1}, {10, 6}, {0, 1, 1, 1});
    engine::Object& tap = art::BuildTapMark(root);
    tap.SetLocalPosition({8.5f, 0.0f, 6.5f});
    tap.SetActive(true);

    // A closer look: VH_GALLERY_MAP_FOCUS="x z distance".
    art::CameraAim aim{.pitch = 42.0f,
                       .target = {8.0f, 0.0f, 7.5f},
                       .distance = 62.0f,
                       .view = 26.0f,
                       .nearPlane = 1.0f,
                       .farPlane = 300.0f};
    if (const char* focus = std::getenv("VH_GALLERY_MAP_FOCUS")) {
        float x = 0, z = 0, distance = 0;
        // The numbers are read into locals and used only when all three parse, so "5 6" keeps the
        // default view whole, while "5 6 20" looks at (5, 0, 6) from 20 away. These are world
        // units, with no half cell added.
        if (std::sscanf(focus, "%f %f %f", &x, &z, &distance) == 3)
            aim = {.pitch = 42.0f,
                   .target = {x, 0, z},
                   .distance = distance,
                   .view = 26.0f,
                   .nearPlane = 1.0f,
                   .farPlane = 300.0f};
    }
    art::AddSkyCamera(scene.CreateRoot("Map Camera"), aim);
}

}  // namespace gallery
