// The castle camera's own reading of the touches: the turned swipe, its bounds, and a touch over a screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/widget_fixture.h"
#include "ui/input/ui_layers.h"
#include "ui/input/ui_object_detector.h"
#include "world/cameras/camera_control_mod0.h"

namespace {

// Feeds hand-made touches straight into the castle camera's control and checks where its rig ends
// up. Feed calls ReadTouches without running a frame, so a swipe shows in the rig's position
// immediately, while the clamping test needs Frame. A swipe has to start with a Began touch before
// Moved ones follow. The detector is created first, since the last test depends on it to notice a
// screen under the pointer.
class CastleCameraTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::CreateObject("Detector").AddComponent<ui::UIObjectDetector>();
        rig = &engine::CreateObject("Rig");
        rig->SetLocalPosition({0.0f, 10.0f, 0.0f});
        control = &rig->AddComponent<world::CameraControlMod0>();
        // At 60 frames a second this nearly cancels the frame duration, so a swipe moves the rig
        // about as many units as it has pixels.
        control->moveSens = 60.0f;
        control->speedLimit = 100.0f;
        control->decelerationRate = 6.0f;
        control->minZoom = 1.0f;
        control->maxZoom = 50.0f;
        Frame();
    }
    static engine::Touch At(engine::TouchPhase phase, glm::vec2 delta = glm::vec2(0.0f)) {
        engine::Touch touch;
        touch.phase = phase;
        touch.position = {540.0f, 960.0f};
        touch.deltaPosition = delta;
        return touch;
    }
    void Feed(const engine::Touch& touch) {
        touches = {touch};
        control->ReadTouches(touches);
    }

    engine::Object* rig = nullptr;
    world::CameraControlMod0* control = nullptr;
    std::vector<engine::Touch> touches;
};

TEST_F(CastleCameraTest, ASwipeIsTurnedBy45DegreesAndHeldToItsLimit) {
    Feed(At(engine::TouchPhase::Began));
    Feed(At(engine::TouchPhase::Moved, {10.0f, 0.0f}));
    // (10, 0) pixels -> (7.07, 0, -7.07) x moveSens x frame duration.
    const glm::vec3 moved = rig->WorldPosition() - glm::vec3(0.0f, 10.0f, 0.0f);
    EXPECT_NEAR(moved.x, 7.072f, 1e-3f);
    EXPECT_NEAR(moved.z, -7.072f, 1e-3f);
    EXPECT_EQ(moved.y, 0.0f);
    // The 50 pixel swipe below would move the rig about 50 units; the limit shortens the step to
    // 2.
    control->speedLimit = 2.0f;
    const glm::vec3 before = rig->WorldPosition();
    Feed(At(engine::TouchPhase::Moved, {0.0f, 50.0f}));
    EXPECT_NEAR(glm::distance(rig->WorldPosition(), before), 2.0f, 1e-4f);
}

TEST_F(CastleCameraTest, TheHigherTheCameraTheNarrowerItsArea) {
    control->SetBoundariesByBounds(20.0f, 0.0f, 20.0f, 0.0f);
    struct Case {
        glm::vec3 at, clamped;
    };
    // The height is taken off each side: at height 4 the area 0 to 20 shrinks to 4 to 16, so x =
    // -5 becomes 4 and z = 30 becomes 16.
    const Case cases[] = {
        {{-5.0f, 4.0f, 30.0f}, {4.0f, 4.0f, 16.0f}},
        {{10.0f, 4.0f, 10.0f}, {10.0f, 4.0f, 10.0f}},
        {{10.0f, 0.5f, 10.0f}, {10.0f, 1.0f, 10.0f}},  // below the lowest height
    };
    for (const Case& c : cases) {
        rig->SetLocalPosition(c.at);
        Frame();
        EXPECT_EQ(rig->WorldPosition(), c.clamped);
    }
    EXPECT_TRUE(control->IsPositionInBounds({10.0f, 0.0f, 10.0f}));
    // The limit itself, x = 20, already counts as outside.
    EXPECT_FALSE(control->IsPositionInBounds({20.0f, 0.0f, 10.0f}));
}

TEST_F(CastleCameraTest, OverAScreenTheSwipeStaysButItsEndStillGlides) {
    Feed(At(engine::TouchPhase::Began));
    Feed(At(engine::TouchPhase::Moved, {10.0f, 0.0f}));
    const glm::vec3 swiped = rig->WorldPosition();
    engine::Image& cover = engine::MakeColorRect(*screen, glm::vec4(1.0f), "Popup");
    engine::RectOf(cover.Owner()).Stretch();
    // The cover fills the screen and carries the UI layer, so the pointer sent below lies over a
    // screen.
    cover.Owner().SetLayer(ui::kUILayer);
    Frame();
    Send(platform::InputKind::PointerDown, {540.0f, 960.0f});  // the pointer the detector asks about
    Frame();
    // The same swipe that moved the rig before the cover appeared must now leave it alone.
    Feed(At(engine::TouchPhase::Moved, {10.0f, 0.0f}));
    EXPECT_EQ(rig->WorldPosition(), swiped);
    Feed(At(engine::TouchPhase::Ended));
    EXPECT_FALSE(control->isSwipeLocked);
    // No frame runs after Ended, so this step is made within the reading of that touch.
    EXPECT_GT(glm::distance(rig->WorldPosition(), swiped), 1.0f);  // the glide's first step, from the average
}

}  // namespace
