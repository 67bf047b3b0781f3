// The behaviours that dress the 3D scenes, on an engine with a stepped clock: the override volume that hides a
// root for as long as something overlaps it, the followers and camera-facing signs, the tilt, the water's
// cross-fade, the flip-book and the turning parts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_fixture.h"
#include "ui/effects/always_look_at.h"
#include "ui/effects/animation_handler.h"
#include "ui/effects/castle_camera.h"
#include "ui/effects/detect_override.h"
#include "ui/effects/frame_looper.h"
#include "ui/effects/look_at_cam.h"
#include "ui/effects/position_ping_pong.h"
#include "ui/effects/replicate_translation_and_rotaion.h"
#include "ui/effects/rotate_hour_glass.h"
#include "ui/effects/rotate_script.h"
#include "ui/effects/rotator.h"
#include "ui/effects/tilter.h"
#include "ui/effects/variable_animation_time_player.h"
#include "ui/effects/water_alpha_blender.h"
#include "ui/effects/wheel_controller.h"

namespace {

// Builds small scenes, steps them at 60 frames a second and compares the resulting transforms,
// materials and animator parameters with values worked out by hand. Comparisons use a tolerance
// where rotations or accumulated time are involved, and exact equality where a value is assigned
// outright. Two behaviours read from replaceable global sources, the castle camera and the
// accelerometer; tests install lambdas there and TearDown removes them. Components that set
// themselves up on enable get their lists first and are then switched off and on, or are added to
// an inactive object.
bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) { return glm::distance(a, b) < tolerance; }

class SceneBehavioursTest : public testing_scene::SceneTest {
protected:
    void TearDown() override {
        // The installed lambdas capture locals of the test body by reference, so leaving them in
        // place would let a later test call into a finished one.
        ui::CastleCameraSource() = nullptr;
        ui::Tilter::AccelerationSource() = nullptr;
        SceneTest::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

TEST_F(SceneBehavioursTest, AnOverlapHidesTheRootUntilItEnds) {
    // Overlaps are reported only while physics is hooked into this engine; the returned id is
    // needed to take the hook out at the end.
    const int hook = engine::Physics::Install(engine);
    engine::Object& roof = Make("Roof");
    engine::Object& volume = Make("Volume");
    auto& trigger = volume.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    // Centred on the origin, the volume reaches 2 units each way, so the objects parked at x = 20
    // and x = 30 start well outside.
    trigger.size = glm::vec3(4.0f);
    auto& detect = volume.AddComponent<ui::DetectOverride>();
    detect.rootToDisable = roof;
    engine::Object& bystander = Make("Bystander", {20, 0, 0});
    bystander.AddComponent<engine::BoxCollider>();
    engine::Object& camera = Make("Camera", {30, 0, 0});
    camera.SetTag(ui::DetectOverride::kOverrideTag);
    camera.AddComponent<engine::BoxCollider>();
    Frames(2);

    bystander.SetWorldPosition(glm::vec3(0.0f));  // untagged: changes nothing
    Frames(3);
    EXPECT_TRUE(roof.ActiveSelf());

    camera.SetWorldPosition(glm::vec3(0.0f));
    // One frame is allowed for the overlap to be noticed before the strict checks begin.
    Frame();
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Checking on each of the sixty frames catches a root that flickers back while the overlap
        // lasts, which a single check at the end could miss.
        ASSERT_FALSE(roof.ActiveSelf()) << "frame " << i;
    }
    camera.SetWorldPosition({30, 0, 0});
    int frames = 0;
    while (!roof.ActiveSelf() && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(roof.ActiveSelf());
    // The root may come back a little late, but within three frames; the loop's bound of ten only
    // keeps a failure from hanging.
    EXPECT_LE(frames, 3);
    // The value is 1 although the overlap is over, so it cannot be read as meaning that something
    // is still inside.
    EXPECT_EQ(detect.isStaying, 1);
    engine.RemoveHook(hook);
}

TEST_F(SceneBehavioursTest, ReplicationCopiesLocalValuesForGlobalAndWorldValuesForLocal) {
    using Type = ui::ReplicateTranslationAndRotaion::CordinateType;
    // The offset parent makes the two spaces differ: the source is at (1, 2, 3) locally and at
    // (11, 2, 3) in the world.
    engine::Object& holder = Make("Holder", {10, 0, 0});
    engine::Object& source = holder.AddChild("Source");
    source.SetLocalPosition({1, 2, 3});
    source.SetLocalEulerAngles({0, 90, 0});
    struct Case {
        Type type;
        glm::vec3 position;  // where the target ends, in the world (it stands at the root)
    };
    for (const Case& c : {Case{Type::Global, {1, 2, 3}}, Case{Type::Local, {11, 2, 3}}}) {
        engine::Object& target = Make("Target");
        ui::ReplicateTranslationAndRotaion::EquateTransform(source, target, c.type);
        EXPECT_TRUE(Near(target.WorldPosition(), c.position)) << static_cast<int>(c.type);
        EXPECT_TRUE(Near(target.WorldEulerAngles(), {0, 90, 0}));
    }
    engine::Object& follower = Make("Follower");
    auto& replicate = root->AddComponent<ui::ReplicateTranslationAndRotaion>();
    replicate.sourceObject = source;
    replicate.targetObject = follower;
    source.SetLocalPosition({4, 0, 0});
    Frame();
    // No type is set here, and the follower gets the local (4, 0, 0), not the world (14, 0, 0), so
    // the default behaves like Global.
    EXPECT_TRUE(Near(follower.LocalPosition(), {4, 0, 0}));
    engine.GetWorld().DestroyImmediate(follower);
    Frame();  // a target that is gone is skipped
}

TEST_F(SceneBehavioursTest, SignsFaceTheCastleCameraOnceTheCityGivesOne) {
    engine::Object& eye = Make("Eye", {0, 10, 20});
    auto& camera = eye.AddComponent<engine::Camera>();
    eye.SetWorldEulerAngles({30, 180, 0});
    engine::Object& board = Make("Board", {5, 0, 0});
    engine::Object& marker = Make("Marker", {-5, 0, 0});
    board.AddComponent<ui::AlwaysLookAt>();
    marker.AddComponent<ui::LookAtCam>();
    Frames(2);
    EXPECT_TRUE(Near(board.WorldEulerAngles(), glm::vec3(0.0f)));  // no camera yet: still

    ui::CastleCameraSource() = [&camera] { return engine::Handle<engine::Camera>(camera); };
    // A new pair is made so that these signs wake with the camera source already in place; the
    // first pair is not checked again.
    engine::Object& board2 = Make("Board2", {5, 0, 0});
    engine::Object& marker2 = Make("Marker2", {-5, 0, 0});
    board2.AddComponent<ui::AlwaysLookAt>();
    marker2.AddComponent<ui::LookAtCam>();
    Frames(2);
    // The two signs differ in aim. The board takes the camera's orientation turned about, wherever
    // it stands, while the marker points at the camera's position and stays level.
    EXPECT_TRUE(Near(board2.Forward(), -eye.Forward()));
    EXPECT_TRUE(Near(board2.Up(), eye.Up()));
    EXPECT_TRUE(Near(marker2.Forward(), glm::normalize(eye.WorldPosition() - marker2.WorldPosition())));
    EXPECT_NEAR(marker2.Right().y, 0.0f, 1e-4f);  // upright
    engine.GetWorld().DestroyImmediate(eye);
    Frames(2);  // the camera went: they stand still
}

TEST_F(SceneBehavioursTest, TheTiltTurnsWithinItsLimitsAndIgnoresSmallTilts) {
    glm::vec3 reading{0.0f};
    ui::Tilter::AccelerationSource() = [&reading] {
        return platform::Acceleration{reading.x, reading.y, reading.z, true};
    };
    engine::Object& table = Make("Table");
    auto& tilter = table.AddComponent<ui::Tilter>();
    tilter.lowerRotateLimitX = -20.0f;
    tilter.upperRotateLimitX = 20.0f;
    tilter.lowerRotateLimitZ = -10.0f;
    tilter.upperRotateLimitZ = 10.0f;
    tilter.tiltTolerance = 0.1f;
    Frame();
    // The x reading of 0.05 is below the tolerance of 0.1, so the table must not move at all.
    reading = {0.05f, 0.0f, -1.0f};
    Frames(10);
    EXPECT_TRUE(Near(table.WorldEulerAngles(), glm::vec3(0.0f)));
    reading = {1.0f, 0.0f, -1.0f};  // on its side: the full angle about z
    Frames(120);
    const glm::vec3 angles = table.WorldEulerAngles();
    // The turn about z stops at 20, the limit named X, not at the 10 named Z: the X limits bound
    // the turn caused by the x reading.
    EXPECT_NEAR(angles.z, 20.0f, 0.05f);
    // This maps the angle to the range around zero, so 359.98 becomes -0.02 and passes as nearly
    // level.
    EXPECT_NEAR(std::fmod(angles.x + 180.0f, 360.0f) - 180.0f, 0.0f, 0.05f);
}

TEST_F(SceneBehavioursTest, WaterCrossFadesThroughItsMaterialsOnCopies) {
    engine::Object& pool = Make("Pool");
    auto& a = pool.AddChild("A").AddComponent<engine::MeshRenderer>();
    auto& b = pool.AddChild("B").AddComponent<engine::MeshRenderer>();
    auto& water = pool.AddComponent<ui::WaterAlphaBlender>();
    water.mr1 = a;
    water.mr2 = b;
    water.speed = 1.0f;
    for (int i = 0; i < 3; ++i) water.matList.push_back(std::make_shared<engine::Material>());
    // The component was enabled with empty fields when it was added. Switching the pool off and on
    // makes it start again with the renderers and materials set.
    pool.SetActive(false);
    pool.SetActive(true);
    EXPECT_NE(a.material, water.matList[0]);  // a copy of its own
    // At speed 1 a fade takes one second, so thirty frames bring it halfway.
    Frames(30);
    EXPECT_NEAR(a.material->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(b.material->color.a, 1.0f - a.material->color.a, 1e-5f);
    // The fade must leave the shared material alone, or other users of it would turn transparent
    // as well.
    EXPECT_EQ(water.matList[0]->color.a, 1.0f);
    // Seventy frames in total pass the one-second mark, so the first fade has ended and the roles
    // have swapped.
    Frames(40);
    EXPECT_EQ(water.loopIndex, 1);
    EXPECT_FALSE(water.alphaToggler);  // now mr2, holding material 1, fades
    EXPECT_EQ(water.matList[2]->color, water.superClear);
    // A cross-fade needs a second material; with one left, MasterSwitch must return without moving
    // loopIndex.
    water.matList.resize(1);  // too few: logged, stands still
    water.MasterSwitch();
    EXPECT_EQ(water.loopIndex, 1);
}

TEST_F(SceneBehavioursTest, TheFlipBookShowsEachMaterialInTurn) {
    auto& mesh = Make("Flag").AddComponent<engine::MeshRenderer>();
    auto& looper = root->AddComponent<ui::FrameLooper>();
    looper.mesh = mesh;
    looper.timeBetweenFrames = 0.05f;
    for (int i = 0; i < 3; ++i) looper.matList.push_back(std::make_shared<engine::Material>());
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(mesh.material, looper.matList[0]);
    std::vector<int> shown;
    for (int i = 0; i < 20; ++i) {
        Frame();
        // Only changes are recorded. At 0.05 seconds a material lasts about three frames, so
        // twenty frames give the five entries compared below.
        if (shown.empty() || shown.back() != looper.currentLooper) shown.push_back(looper.currentLooper);
    }
    EXPECT_EQ((std::vector<int>{shown.begin(), shown.begin() + 5}), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(SceneBehavioursTest, TurningPartsTurnAboutTheirAxes) {
    engine::Object& glass = Make("Glass");
    glass.AddComponent<ui::RotateHourGlass>().speedRot = 60.0f;
    engine::Object& ring = Make("Ring");
    ring.AddComponent<ui::RotateScript>().rotationSpeed = 60.0f;
    engine::Object& cap = Make("Cap");
    cap.AddComponent<ui::Rotator>().speed = 60.0f;
    engine::Object& wheel = Make("Wheel");
    auto& controller = wheel.AddComponent<ui::WheelController>();
    controller.rotateDirection = {1, 0, 0};
    controller.rotateSpeed = 60.0f;
    Frame();
    // Turns are measured from here, not from zero, because the first frame may already have moved
    // the parts.
    const glm::vec3 before[] = {glass.LocalEulerAngles(), ring.LocalEulerAngles(), cap.LocalEulerAngles(),
                                wheel.LocalEulerAngles()};
    Frames(30);  // half a second: 30 degrees each
    EXPECT_NEAR(glass.LocalEulerAngles().z - before[0].z, 30.0f, 1e-2f);
    EXPECT_NEAR(ring.LocalEulerAngles().z - before[1].z, 30.0f, 1e-2f);
    EXPECT_NEAR(cap.LocalEulerAngles().y - before[2].y, 30.0f, 1e-2f);
    EXPECT_NEAR(wheel.LocalEulerAngles().x - before[3].x, 30.0f, 1e-2f);
    controller.isRotating = false;
    const glm::vec3 stopped = wheel.LocalEulerAngles();
    Frames(5);
    EXPECT_TRUE(Near(wheel.LocalEulerAngles(), stopped));
}

TEST_F(SceneBehavioursTest, ABobStaysBetweenItsStartAndItsDistance) {
    engine::Object& buoy = Make("Buoy", {0, 2, 0});
    auto& bob = buoy.AddComponent<ui::PositionPingPong>();
    bob.oscillationDistance = 0.5f;
    bob.oscillationSpeed = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Frame();
        EXPECT_GE(buoy.WorldPosition().y, 2.0f - 1e-5f);
        // The bob rises from its starting height of 2 by at most the distance of 0.5 and does not
        // dip below the start.
        EXPECT_LE(buoy.WorldPosition().y, 2.5f + 1e-5f);
        EXPECT_EQ(buoy.WorldPosition().x, 0.0f);
        highest = std::max(highest, buoy.WorldPosition().y);
    }
    EXPECT_GT(highest, 2.45f);
}

TEST_F(SceneBehavioursTest, AnimatorsGetTheirRunFlagAndTheirIds) {
    engine::Object& troop = Make("Troop");
    auto& animator = troop.AddComponent<engine::Animator>();
    auto& handler = troop.AddComponent<ui::AnimationHandler>();
    handler.animator = animator;
    handler.StartRunning();
    EXPECT_TRUE(animator.GetBool("run"));
    handler.StartIdle();
    EXPECT_FALSE(animator.GetBool("run"));
    auto& second = Make("Troop2").AddComponent<engine::Animator>();
    engine::Object& group = Make("Group");
    group.SetActive(false);
    group.AddComponent<ui::VariableAnimationTimePlayer>().animas = {animator, {}, second};
    group.SetActive(true);
    EXPECT_EQ(animator.GetFloat("id"), 0.0f);
    // The id is the position in the list and the empty slot still counts, so the third entry gets
    // 2, not 1.
    EXPECT_EQ(second.GetFloat("id"), 2.0f);
}

}  // namespace
