// The army's models: every troop kind and hero in every pose builds a mesh of the right size standing on the
// ground, copies of a kind share one mesh, the ids can be told apart by "contains", and an unknown id still
// gives a figure.
#include <gtest/gtest.h>

#include <string>

#include "art/army/army_models.h"
#include "art/city/city_scene_fixture.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace {

// Builds figures under the scene's root and measures them by the bounds of the mesh on their
// "Model" child. The size checks are loose ranges, so shapes may change as long as a figure stays
// near the ground and within scale. Other tests compare ids and mesh identity, which the look-up
// by id and the sharing of meshes rely on.
struct Size {
    float low, high, width;
};

// A missing child, renderer or mesh gives all zeros, so the minimum-height checks fail instead of
// the test crashing. Width is the larger of the x and z extents, whichever way the figure faces.
Size SizeOf(engine::Object& model) {
    const engine::Object* shown = model.Find("Model");
    const auto* renderer = shown != nullptr ? shown->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer == nullptr || renderer->mesh == nullptr) return {};
    const engine::Bounds& bounds = renderer->mesh->LocalBounds();
    return {bounds.min.y, bounds.max.y, std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z)};
}

class ArmyModelsTest : public city_testing::CitySceneTest {};

TEST_F(ArmyModelsTest, EveryKindAndHeroStandsOnTheGroundAtAFiguresSize) {
    ASSERT_EQ(art::TroopModelIds().size(), 20u);
    for (const std::string_view id : art::TroopModelIds()) {
        const Size size = SizeOf(art::BuildTroopModel(*root, id));
        EXPECT_NEAR(size.low, 0.0f, 0.35f) << id;
        // Traps lie low, so they need only 0.3 in height where a troop needs 1.4.
        EXPECT_GT(size.high, id.starts_with("traps_") ? 0.3f : 1.4f) << id;
        EXPECT_LT(size.high, 3.0f) << id;
        EXPECT_LT(size.width, 4.0f) << id;
    }
    for (const std::string_view hero : art::HeroModelIds()) {
        for (const art::HeroPose pose : {art::HeroPose::Standing, art::HeroPose::Running, art::HeroPose::Captured}) {
            const Size size = SizeOf(art::BuildHeroModel(*root, hero, pose));
            EXPECT_GT(size.high, pose == art::HeroPose::Captured ? 0.9f : 1.5f) << hero;
            EXPECT_LT(size.high, 3.0f) << hero;
        }
    }
}

TEST_F(ArmyModelsTest, NoIdContainsAnotherAndCopiesOfAKindShareTheirMesh) {
    const auto& ids = art::TroopModelIds();
    for (const std::string_view a : ids) {
        for (const std::string_view b : ids) {
            // The troop manager takes the first entry whose id contains the one asked for, so an
            // id inside another could fetch the wrong model.
            if (a != b) EXPECT_EQ(a.find(b), std::string_view::npos) << a << " contains " << b;
        }
    }
    const auto mesh = [](engine::Object& model) {
        return model.Find("Model")->GetComponent<engine::MeshRenderer>()->mesh;
    };
    EXPECT_EQ(mesh(art::BuildTroopModel(*root, "calvary_knights")),
              mesh(art::BuildTroopModel(*root, "calvary_knights")));
    // Each pose has its own mesh, so sharing has to tell poses apart as well as heroes.
    EXPECT_NE(mesh(art::BuildHeroModel(*root, "hero_dagny", art::HeroPose::Standing)),
              mesh(art::BuildHeroModel(*root, "hero_dagny", art::HeroPose::Running)));
}

TEST_F(ArmyModelsTest, AnUnknownIdGivesAPlainFigureNamedForIt) {
    engine::Object& troop = art::BuildTroopModel(*root, "dragons_of_doom");
    EXPECT_EQ(troop.Name(), "dragons_of_doom");
    EXPECT_GT(SizeOf(troop).high, 1.4f);
    // The builder always gives a figure, so only this query tells whether an id is really known.
    EXPECT_FALSE(art::HasTroopModel("dragons_of_doom"));
    EXPECT_GT(SizeOf(art::BuildHeroModel(*root, "hero_nobody", art::HeroPose::Captured)).high, 0.9f);
}

}  // namespace
