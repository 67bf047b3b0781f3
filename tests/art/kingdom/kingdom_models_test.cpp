// The map's models as the map needs them: each stands on its cell and keeps to it (a monster looms a little
// over its neighbours), the ground's tiles meet without a seam, and the effects that glow are unlit.
#include <gtest/gtest.h>

#include <map>

#include "art/kingdom/kingdom_models.h"
#include "engine/render/material.h"

namespace {

using art::MapModel;

TEST(KingdomModels, EachModelStandsOnItsCellWithinItsReach) {
    for (int i = 0; i < int(MapModel::Count); ++i) {
        const auto model = static_cast<MapModel>(i);
        const auto& mesh = art::MapModelMesh(model);
        ASSERT_TRUE(mesh && mesh->TriangleCount() > 0) << art::MapModelName(model);
        EXPECT_EQ(mesh, art::MapModelMesh(model)) << "built once and shared";
        const engine::Bounds& box = mesh->LocalBounds();
        const bool monster = model >= MapModel::AngelOfDeath && model <= MapModel::Werewolf;
        const bool landmark =
            model == MapModel::RockMountain || model == MapModel::SandMountain || model == MapModel::Volcano;
        const float reach = model == MapModel::Lake || model == MapModel::LavaLake ? 0.56f
                            : monster || landmark                                  ? 0.85f
                                                                                   : 0.7f;
        EXPECT_LE(glm::max(glm::abs(box.min.x), glm::abs(box.max.x)), reach) << art::MapModelName(model);
        EXPECT_LE(glm::max(glm::abs(box.min.z), glm::abs(box.max.z)), reach) << art::MapModelName(model);
        if (model != MapModel::Lake) {
            EXPECT_LT(box.min.y, 0.05f) << art::MapModelName(model) << " floats";
            EXPECT_LT(box.max.y, 2.0f) << art::MapModelName(model);
        }
    }
}

TEST(KingdomModels, GroundTilesMeetWithoutASeam) {
    // Every vertex on a tile's west edge has its twin on the east edge, in the same colour.
    const auto& tile = art::GroundTileMesh();
    const float side = float(art::kGroundTile);
    std::map<int, std::uint32_t> west, east;
    for (const auto& vertex : tile->vertices) {
        if (vertex.position.y > 0.001f) continue;  // tufts and stones
        const int z = int(std::lround(vertex.position.z * 100.0f));
        if (std::abs(vertex.position.x) < 1e-4f) west[z] = vertex.color;
        if (std::abs(vertex.position.x - side) < 1e-4f) east[z] = vertex.color;
    }
    ASSERT_EQ(west.size(), east.size());
    ASSERT_FALSE(west.empty());
    int differing = 0;
    for (const auto& [z, colour] : west) {
        const auto twin = east.find(z);
        ASSERT_NE(twin, east.end()) << "no twin at z " << z / 100.0f;
        // Faces jitter their shade by a little; the patches of green they belong to must match.
        const auto channel = [](std::uint32_t c, int shift) { return int((c >> shift) & 0xFF); };
        if (std::abs(channel(colour, 8) - channel(twin->second, 8)) > 12) ++differing;
    }
    EXPECT_LE(differing, int(west.size()) / 10);
}

TEST(KingdomModels, FireLavaAndTheTapMarkGlowAndTheDomeIsClearInTheMiddle) {
    const auto unlitShare = [](const engine::Mesh& mesh) {
        int unlit = 0;
        for (const auto& vertex : mesh.vertices) unlit += vertex.unlit > 0.5f;
        return float(unlit) / float(mesh.vertices.size());
    };
    EXPECT_GT(unlitShare(*art::CastleFireMesh()), 0.5f);
    EXPECT_GT(unlitShare(*art::TapBracketsMesh()), 0.99f);
    EXPECT_GT(unlitShare(*art::MapModelMesh(MapModel::LavaLake)), 0.1f);
    int clear = 0, solid = 0;
    for (const auto& vertex : art::ShieldDomeMesh()->vertices) {
        const int alpha = int(vertex.color >> 24);
        clear += alpha < 60;
        solid += alpha > 150;
    }
    EXPECT_GT(clear, 0) << "the top lets the castle show through";
    EXPECT_GT(solid, 0) << "the rim stands out";
    EXPECT_TRUE(art::ShieldMaterial()->transparent);
}

}  // namespace
