// Ray casts: the nearest hit wins, layer masks and switched-off colliders are respected, boxes turn and scale with
// their objects, meshes are hit on their triangles, and a screen point finds what is under it.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/scene_fixture.h"

namespace {

using engine::Physics;
using engine::Ray;

class RaycastTest : public testing_scene::SceneTest {
protected:
    // Returns the collider so that a test can change its size or make it a trigger. Left alone the
    // box is one unit wide, reaching half a unit to each side of its object.
    engine::BoxCollider& Box(const std::string& name, glm::vec3 at, int layer = 0) {
        engine::Object& object = Make(name, at);
        object.SetLayer(layer);
        return object.AddComponent<engine::BoxCollider>();
    }
    const Ray down{{0, 100, 0}, {0, -1, 0}};
};

TEST_F(RaycastTest, NearestHitByLayerMask) {
    // Three boxes lie under one another on the ray, with tops at 0.5, 10.5 and 30.5, so each mask
    // or flag below picks a different one.
    Box("ground", {0, 0, 0}).size = {50, 1, 50};
    Box("roof", {0, 10, 0}, 3);
    Box("cloud", {0, 30, 0}, 4).isTrigger = true;

    const auto hit = Physics::Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "roof") << "the trigger above it is not hit";
    // From y = 100 down to the roof's top at 10 + 0.5 makes 89.5.
    EXPECT_NEAR(hit->distance, 89.5f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 10.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

    // The mask has every bit but the roof's layer 3, so the ray goes on to the ground.
    EXPECT_EQ(Physics::Raycast(down, Physics::kUnlimited, ~(1u << 3))->object->Name(), "ground");
    EXPECT_EQ(Physics::Raycast(down, Physics::kUnlimited, ~0u, true)->object->Name(), "cloud");
    // The ground's top is 99.5 away, beyond the 50 allowed.
    EXPECT_FALSE(Physics::Raycast(down, 50.0f, 1u << 0)) << "the ground lies beyond the ray's length";
    EXPECT_FALSE(Physics::Raycast(down, Physics::kUnlimited, 1u << 7));
    EXPECT_FALSE(Physics::Raycast({{0, 100, 0}, {0, 1, 0}})) << "nothing above";
}

TEST_F(RaycastTest, SwitchedOffAndHiddenCollidersAreNotHit) {
    auto& roof = Box("roof", {0, 10, 0});
    auto& ground = Box("ground", {0, 0, 0});
    // First the component alone is switched off, further down the whole object; either is enough
    // to take a collider out of the cast.
    roof.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(down)->object->Name(), "ground");
    roof.SetEnabled(true);
    EXPECT_EQ(Physics::Raycast(down)->object->Name(), "roof");
    roof.Owner().SetActive(false);
    ground.Owner().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down));
}

TEST_F(RaycastTest, BoxesTurnAndScaleWithTheirObjects) {
    auto& plank = Box("plank", {0, 0, 0});
    plank.size = {4, 0.2f, 0.2f};
    plank.Owner().SetLocalEulerAngles({0, 90, 0});  // now lies along z
    plank.Owner().SetLocalScale(glm::vec3(2.0f));   // 8 long
    // The length of 4 doubles to 8, so the plank reaches from -4 to 4 along z and 3.5 lies on it.
    // Across x it is only 0.4 wide, so the next ray misses.
    EXPECT_TRUE(Physics::Raycast({{0, 10, 3.5f}, {0, -1, 0}}));
    EXPECT_FALSE(Physics::Raycast({{3.5f, 10, 0}, {0, -1, 0}}));
    // The thickness of 0.2 doubles to 0.4, which puts the top at 0.2 and the hit at 10 - 0.2 =
    // 9.8.
    EXPECT_NEAR(Physics::Raycast({{0, 10, 3.5f}, {0, -1, 0}})->distance, 9.8f, 1e-4f);
}

TEST_F(RaycastTest, MeshCollidersAreHitOnTheirTriangles) {
    auto slope = std::make_shared<engine::Mesh>("slope");
    // The triangle lies in the plane y = z + 1. The ray at world x 4.5 is at local x -0.5 and z 0,
    // so it hits at height 1.
    slope->vertices = {{{-1, 0, -1}, {}, {}, 0, 0}, {{1, 0, -1}, {}, {}, 0, 0}, {{-1, 2, 1}, {}, {}, 0, 0}};
    slope->indices = {0, 1, 2};
    slope->Changed();
    Make("ramp", {5, 0, 0}).AddComponent<engine::MeshCollider>(slope);
    const auto hit = Physics::Raycast({{4.5f, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "ramp");
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-4f);
    // The order of the vertices gives a normal pointing down, (0, -4, 4) before scaling, so the
    // cast has to turn it towards the ray.
    EXPECT_GT(hit->normal.y, 0.0f) << "the normal faces the ray";
    // Locally this is x 0.9 and z 0.9, while the slanted edge runs where x + z = 0.
    EXPECT_FALSE(Physics::Raycast({{5.9f, 10, 0.9f}, {0, -1, 0}})) << "inside the box around it, outside the triangle";
}

TEST_F(RaycastTest, AScreenPointFindsWhatIsUnderIt) {
    engine::Object& eye = Make("camera");
    eye.SetLocalEulerAngles({42, 180, 0});
    // Stepping back along its own forward axis makes the camera look at the origin. The angles
    // must be set first, because Forward depends on them.
    eye.SetLocalPosition(-eye.Forward() * 100.0f);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetScreenSize({720, 1280});
    Box("barracks", {6, 1, -4}).size = {3, 2, 3};
    // The box's centre is projected to the screen and cast back from there, so both directions of
    // the camera's mapping have to agree.
    const glm::vec3 screen = camera.WorldToScreen({6, 1, -4});
    const auto hit = Physics::RaycastFromScreen(camera, {screen.x, screen.y});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "barracks");
    EXPECT_FALSE(Physics::RaycastFromScreen(camera, {10, 10}));
}

}  // namespace
