// The map camera: its height-dependent bounds, the zoom range, the hand-over of fingers and the glide.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/widgets/widget_fixture.h"
#include "world/cameras/camera_x.h"

namespace {

class CameraXTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Object& ground = engine::CreateObject("Ground");
        ground.SetLocalPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().size = {1000.0f, 1.0f, 1000.0f};
        boom = &engine::CreateObject("Boom");
        boom->SetLocalPosition({0.0f, 10.0f, 0.0f});
        engine::Object& lens = boom->AddChild("Lens");
        lens.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // straight down
        auto& camera = lens.AddComponent<engine::Camera>();
        camera.SetScreenSize({1080, 1920});
        map = &boom->AddComponent<world::CameraX>();
        map->cameraBoom = *boom;
        map->realCamera = lens;
        map->thisCamera = camera;
        map->minZoom = 5.0f;
        map->maxZoom = 20.0f;
        map->minXMinZoom = map->minZMinZoom = -30.0f;
        map->maxXMinZoom = map->maxZMinZoom = 30.0f;
        map->minXMaxZoom = map->minZMaxZoom = -10.0f;
        map->maxXMaxZoom = map->maxZMaxZoom = 10.0f;
        map->panSpeed = 0.1f;
        map->zoomSpeed = 60.0f;  // a pixel of spread is a metre at 60 frames a second
        Frame();
    }
    static engine::PointerEventData Event(int finger, glm::vec2 at, glm::vec2 moved = glm::vec2(0.0f)) {
        engine::PointerEventData data;
        data.fingerId = finger;
        data.pixelPosition = at;
        data.pixelDelta = moved;
        return data;
    }

    engine::Object* boom = nullptr;
    world::CameraX* map = nullptr;
};

TEST_F(CameraXTest, TheBoundsFollowTheHeightAndTheHeightStaysInRange) {
    struct Case {
        float height, x, clampedX, clampedHeight;
    };
    const Case cases[] = {
        {12.5f, 100.0f, 20.0f, 12.5f},  // halfway: halfway between the two widths
        {20.0f, -100.0f, -10.0f, 20.0f},
        {5.0f, 100.0f, 30.0f, 5.0f},
        {40.0f, 0.0f, 50.0f / 3.0f, 20.0f},  // above the range: bounds taken before the height is clamped cross,
                                             // and the lower one wins
        {12.5f, 15.0f, 15.0f, 12.5f},        // inside: untouched
    };
    for (const Case& c : cases) {
        boom->SetLocalPosition({c.x, c.height, 0.0f});
        map->SuperClamp();
        EXPECT_NEAR(boom->WorldPosition().x, c.clampedX, 1e-4f) << c.height << " " << c.x;
        EXPECT_FLOAT_EQ(boom->WorldPosition().y, c.clampedHeight);
    }
}

TEST_F(CameraXTest, AZoomMovesTowardsTheGroundButNeverOntoTheEdgeOfItsRange) {
    const glm::vec2 centre{540.0f, 960.0f};
    map->OnPointerDownX(Event(0, centre - glm::vec2(100.0f, 0.0f)));
    map->OnPointerDownX(Event(1, centre + glm::vec2(100.0f, 0.0f)));
    // Spreading by 3 pixels steps 3 metres down: from 10 to 7.
    map->OnDragX(Event(1, centre + glm::vec2(103.0f, 0.0f)));
    EXPECT_NEAR(boom->WorldPosition().y, 7.0f, 1e-3f);
    // Two more metres would land on the lowest height exactly, which is refused.
    map->OnDragX(Event(1, centre + glm::vec2(105.0f, 0.0f)));
    EXPECT_NEAR(boom->WorldPosition().y, 7.0f, 1e-3f);
    // Pinching in climbs again.
    map->OnDragX(Event(1, centre + glm::vec2(95.0f, 0.0f)));
    EXPECT_NEAR(boom->WorldPosition().y, 17.0f, 1e-3f);
}

TEST_F(CameraXTest, LiftingTheFirstFingerOfAZoomLeavesAPanWithTheOther) {
    map->OnPointerDownX(Event(0, {400.0f, 900.0f}));
    map->OnPointerDownX(Event(1, {700.0f, 900.0f}));
    map->OnPointerUpX(Event(0, {400.0f, 900.0f}));
    EXPECT_TRUE(map->finger1Locked);
    EXPECT_EQ(map->finger1ID, 1);
    EXPECT_EQ(map->finger1PositionMeta, glm::vec2(700.0f, 900.0f));
    EXPECT_FALSE(map->finger2Locked);
    EXPECT_EQ(map->finger2ID, -1);
    const glm::vec3 before = boom->WorldPosition();
    map->OnDragX(Event(1, {710.0f, 900.0f}, {10.0f, 0.0f}));
    EXPECT_NE(boom->WorldPosition().x, before.x);  // a pan now
    EXPECT_EQ(boom->WorldPosition().y, before.y);
    // A new second finger zooms from the remaining finger's last position.
    map->OnPointerDownX(Event(2, {300.0f, 900.0f}));
    EXPECT_EQ(map->finger2ID, 2);
    EXPECT_FLOAT_EQ(map->GetFingerDistanceMeta(), 410.0f);
}

TEST_F(CameraXTest, AGlideBrakesByTheFrameAndEndsRatherThanTurnBack) {
    // A tap without moving leaves no speed behind.
    map->OnPointerDownX(Event(0, {540.0f, 960.0f}));
    Frame();
    map->OnPointerUpX(Event(0, {540.0f, 960.0f}));
    const glm::vec3 still = boom->WorldPosition();
    Frame();
    EXPECT_EQ(boom->WorldPosition(), still);

    // 0.5 a frame at release, both braking values 1: the first frame brakes by 1.5/60 to 0.475.
    map->OnPointerDownX(Event(0, {540.0f, 960.0f}));
    map->lastSessionAvgVelocity = {0.5f, 0.0f, 0.0f};
    map->OnPointerUpX(Event(0, {540.0f, 960.0f}));
    EXPECT_NEAR(boom->WorldPosition().x - still.x, 0.475f, 1e-5f);

    // At two frames a second the braking step (1.5 / 2) is larger than the speed itself: the glide stops.
    boom->SetLocalPosition(still);
    Frame(0.5);
    map->OnPointerDownX(Event(0, {540.0f, 960.0f}));
    map->lastSessionAvgVelocity = {0.5f, 0.0f, 0.0f};
    map->OnPointerUpX(Event(0, {540.0f, 960.0f}));
    for (int i = 0; i < 5; ++i) Frame(0.5);
    EXPECT_EQ(boom->WorldPosition(), still);
    EXPECT_EQ(map->lastSessionAvgVelocity, glm::vec3(0.0f));
}

TEST_F(CameraXTest, TheMotionAverageCountsOnlyWhileTheFirstFingerIsDown) {
    map->OnPointerDownX(Event(0, {540.0f, 960.0f}));
    Frame();
    boom->SetLocalPosition(boom->LocalPosition() + glm::vec3(0.3f, 0.0f, 0.0f));
    Frame();
    boom->SetLocalPosition(boom->LocalPosition() + glm::vec3(0.1f, 0.0f, 0.0f));
    Frame();
    EXPECT_NEAR(map->lastSessionAvgVelocity.x, 0.4f / 3.0f, 1e-5f);
    EXPECT_EQ(map->instanceCounter, 3);
    boom->SetActive(false);  // a hidden map ignores its fingers
    map->OnPointerUpX(Event(0, {540.0f, 960.0f}));
    EXPECT_TRUE(map->finger1Locked);
}

}  // namespace
