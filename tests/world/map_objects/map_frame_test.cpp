// The map as the budgets see it: 2,000 elements of every kind in view (woods, castles in every state, flagged
// tiles, monsters, lakes of each size, march lines) over the ground, regions and walls, drawn offscreen at each
// quality. Each kind draws as instances of its meshes, so the frame stays within 100 draw calls, shadows
// included, and an idle frame allocates nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "art/kingdom/kingdom_scenery.h"
#include "art/model/sky_camera.h"
#include "engine/base/heap_counter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/offscreen_frame.h"
#include "world/kingdom/kingdom_enums.h"
#include "world/kingdom/kingdom_records.h"
#include "world/map_objects/assign_lake_script.h"
#include "world/map_objects/attack_line.h"
#include "world/map_objects/castle_script.h"
#include "world/map_objects/fixed_path_patrol.h"
#include "world/map_objects/kingdom_templates.h"
#include "world/map_objects/resource_tile_script.h"

namespace {

using world::KingdomObjectType;

// Fills a square window of the map with objects, points a camera at it and measures what one frame
// costs. BuildMapWindow does the building: for each index KindOf picks a kind, the template is
// placed and shown, and Dress gives it data that depends on the index. Nothing is random, so each
// quality draws the same map. The test hands BuildMapWindow to Load, counts the allocations of
// idle frames and then reads the renderer's statistics.
constexpr int kSide = 46;  // cells of the window in view
// Fits the window with one element to a cell: 46 * 46 = 2116 cells, so the last element, 1999,
// lands in row 43.
constexpr int kElements = 2000;

KingdomObjectType KindOf(int i) {
    // Mostly woods, then one of everything else in turn.
    static const KingdomObjectType others[] = {
        KingdomObjectType::UserCastle, KingdomObjectType::Stone,        KingdomObjectType::Silver,
        KingdomObjectType::Ore,        KingdomObjectType::Wood,         KingdomObjectType::Food,
        KingdomObjectType::Gold,       KingdomObjectType::Anubis,       KingdomObjectType::AngelOfDeath,
        KingdomObjectType::Minotaur,   KingdomObjectType::Werewolf,     KingdomObjectType::FireMonster,
        KingdomObjectType::Mountain,   KingdomObjectType::SandMountain, KingdomObjectType::Lake,
        KingdomObjectType::LavaLakes,  KingdomObjectType::Encampment,   KingdomObjectType::Skull,
        KingdomObjectType::Skeleton,   KingdomObjectType::Volcano,      KingdomObjectType::DragonPillarPrefab};
    // Three indices in five come here. The cast relies on the first three values of the enum being
    // the woods, so reordering the enum changes the mix.
    if (i % 5 < 3) return static_cast<KingdomObjectType>(i % 3);
    // Numbers the remaining two indices of each five without gaps: 3 gives 0, 4 gives 1, 8 gives
    // 2, 9 gives 3. The remainder then walks through the 21 other kinds again and again; 54 gives
    // 21, which is back at the castle.
    return others[(i / 5 * 2 + i % 5 - 3) % std::size(others)];
}

void Dress(engine::Object& object, KingdomObjectType kind, int i) {
    if (kind == KingdomObjectType::UserCastle) {
        world::UserKingdomDetails owner;
        owner.user_id = "u" + std::to_string(i);
        owner.userdetail.username = "Rival";
        owner.userdetail.applied_castle_skin = i % 2;
        owner.userdetail.is_king = i % 7 == 0;
        owner.userdetail.total_burning_time = i % 3 == 0 ? 600 : 0;
        owner.userdetail.is_smoking = i % 4 == 0;
        owner.userdetail.peach_sheild_status = i % 5 == 0 ? 1 : 0;
        owner.userdetail.hero_captured_count = i % 6 == 0 ? 1 : 0;
        object.Require<world::CastleScript>().UpdateCastleUI(owner);
    } else if (auto* tile = object.GetComponent<world::ResourceTileScript>()) {
        marches::ResourceTileAttackingBy march;
        march.state = 5;
        march.user_id = i % 3 == 0 ? "u1" : "";
        tile->setFlag({march});
    } else if (kind == KingdomObjectType::Lake) {
        auto& lake = object.Require<world::AssignLakeScript>();
        const std::shared_ptr<const engine::Material> sizes[] = {lake.smallLakeMaterial, lake.mediumLakeMaterial,
                                                                 lake.largeLakeMaterial};
        lake.meshRenderer->material = sizes[i % 3];
        object.SetLocalScale({2.0f + i % 3, 2.0f, 1.0f});
    } else if (auto* patrol = object.GetComponent<world::FixedPathPatrol>()) {
        // Reads the place the object already has, so Dress must run after the object is
        // positioned. The four points are the corners of a one-unit square that starts there,
        // which keeps each monster close to its own cell.
        const glm::vec3 at = object.LocalPosition();
        patrol->AddPositions({at, at + glm::vec3(0, 0, 1), at + glm::vec3(1, 0, 1), at + glm::vec3(1, 0, 0)});
    }
}

void BuildMapWindow(engine::Scene& scene) {
    engine::Object& root = scene.CreateRoot("Kingdom");
    // The ground is 20 cells larger each way than the window that the walls enclose.
    world::BuildKingdomGround(root, {kSide + 20, kSide + 20});
    world::BuildRegionMarker(root, world::KingdomRegion::Desert).SetLocalPosition({kSide * 0.75f, 0.0f, kSide * 0.3f});
    world::BuildRegionMarker(root, world::KingdomRegion::Volcanic)
        .SetLocalPosition({kSide * 0.25f, 0.0f, kSide * 0.7f});
    world::BuildBorderWalls(root, {kSide, kSide});
    for (int i = 0; i < kElements; ++i) {
        const KingdomObjectType kind = KindOf(i);
        engine::Object& object = world::MakeKingdomTemplate(kind, root);
        // Index to cell, with 0.5 added to reach the cell's middle: element 100 is in column 8,
        // row 2, at x 8.5 and z 2.5. The second remainder would wrap rows back into the window if
        // kElements outgrew it.
        object.SetLocalPosition({float(i % kSide) + 0.5f, 0.0f, float(i / kSide % kSide) + 0.5f});
        object.SetActive(true);
        Dress(object, kind, i);
    }
    // March lines come on top of the 2,000 elements, in 5 rows of 20 with colours alternating. The
    // farthest starts at 38.5, 32.5 and ends at 41.5, 37.5, still inside the 46 cells.
    for (int i = 0; i < 100; ++i) {
        engine::Object& line = world::MakeKingdomTemplate(KingdomObjectType::AttackLines, root);
        const int column = i % 20, row = i / 20;
        const glm::vec3 from{float(column) * 2.0f + 0.5f, 1.0f, float(row) * 8.0f + 0.5f};
        line.Require<world::AttackLine>().SetLine(i % 2 ? world::AttackLineColor::Blue : world::AttackLineColor::Red,
                                                  from, from + glm::vec3(3.0f, 0.0f, 5.0f));
    }
    art::AddSkyCamera(scene.CreateRoot("Map Camera"), {.pitch = 42.0f,
                                                       .target = {kSide / 2.0f, 0.0f, kSide / 2.0f},
                                                       .distance = 105.0f,
                                                       .view = 26.0f,
                                                       .nearPlane = 1.0f,
                                                       .farPlane = 400.0f});
}

class MapFrameTest : public testing_gpu::OffscreenFrameTest {};

TEST_P(MapFrameTest, TwoThousandElementsInViewStayWithinTheDrawCallBudgetAndAnIdleFrameAllocatesNothing) {
    Load("map", BuildMapWindow, art::KingdomLight());

    const std::int64_t idle = IdleAllocations();
    // The count means something only when heap counting is on, so without it the figure is not
    // checked.
    if (engine::HeapCounting()) EXPECT_EQ(idle, 0) << "allocations in five idle frames";

    const engine::RenderStats stats = renderer->Stats();
    EXPECT_LE(stats.drawCalls, 100);
    // Keeps the draw call limit honest: a camera that saw next to nothing would meet it easily.
    EXPECT_GT(stats.visibleRenderers, 1000);
    std::printf("map at quality %d: %d draw calls (%d for shadows), %d renderers seen, %lld triangles, %.3f ms\n",
                int(GetParam()), stats.drawCalls, stats.shadowDrawCalls, stats.visibleRenderers,
                static_cast<long long>(stats.triangles), stats.prepareMilliseconds);
}

// Runs the same test once for each of the three qualities, and each run has to meet the same
// limits.
INSTANTIATE_TEST_SUITE_P(EachQuality, MapFrameTest,
                         ::testing::Values(engine::RenderQuality::Low, engine::RenderQuality::Medium,
                                           engine::RenderQuality::High));

}  // namespace
