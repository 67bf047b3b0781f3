// The barracks hall as the budgets see it, from the camera's two poses and with a model on the training stage:
// an idle frame allocates nothing, and a frame takes at most 100 draw calls, shadows included.
#include <gtest/gtest.h>

#include <string>

#include "art/army/army_models.h"
#include "art/army/barracks_hall.h"
#include "engine/base/heap_counter.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/offscreen_frame.h"

namespace {

// The hall with its camera at one of its poses; at the tier wall, a knight stands on the stage as the training
// screen shows it.
void BuildHall(engine::Scene& scene, bool atWall) {
    const art::BarracksHall hall = art::BuildBarracksHall(scene.CreateRoot("Barracks Scene"));
    const engine::Object& pose = atWall ? *hall.cameraInside : *hall.cameraOut;
    engine::Object& eye = hall.cameraRig->AddChild("Camera");
    eye.SetLocalPosition(pose.LocalPosition());
    eye.SetLocalRotation(pose.LocalRotation());
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = atWall ? 100.0f : 65.0f;
    camera.nearPlane = 0.3f;
    if (atWall) {
        hall.modelStage->SetActive(true);
        art::BuildTroopModel(*hall.hangers[0], "infantry_knights");
    }
}

class BarracksFrameTest : public testing_gpu::OffscreenFrameTest {};

void ExpectWithinBudget(testing_gpu::OffscreenFrameTest& test, engine::Renderer& renderer, const char* where) {
    (void)test;
    const engine::RenderStats stats = renderer.Stats();
    EXPECT_LE(stats.drawCalls, 100) << where;
    EXPECT_GE(stats.visibleRenderers, 5) << where;
    std::printf("barracks %s: %d draw calls (%d for shadows), %lld triangles\n", where, stats.drawCalls,
                stats.shadowDrawCalls, static_cast<long long>(stats.triangles));
}

TEST_P(BarracksFrameTest, AnIdleFrameInTheHallAllocatesNothingAndStaysWithinTheBudget) {
    Load("hall", [](engine::Scene& scene) { BuildHall(scene, false); }, engine::SceneLight{});
    const std::int64_t idle = IdleAllocations();
    if (engine::HeapCounting()) EXPECT_EQ(idle, 0) << "allocations in five idle frames";
    ExpectWithinBudget(*this, *renderer, "hall");
}

TEST_P(BarracksFrameTest, AnIdleFrameAtTheTierWallWithAModelShownAllocatesNothingAndStaysWithinTheBudget) {
    Load("tier wall", [](engine::Scene& scene) { BuildHall(scene, true); }, engine::SceneLight{});
    const std::int64_t idle = IdleAllocations();
    if (engine::HeapCounting()) EXPECT_EQ(idle, 0) << "allocations in five idle frames";
    ExpectWithinBudget(*this, *renderer, "tier wall");
}

INSTANTIATE_TEST_SUITE_P(EachQuality, BarracksFrameTest,
                         ::testing::Values(engine::RenderQuality::Low, engine::RenderQuality::High));

}  // namespace
