// Turning at a bounded rate, and the orientation switch that the landscape screens ask for.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/rotation.h"
#include "engine/widgets/screen_orientation.h"

namespace {

// Covers two separate things: turning a quaternion towards a goal by a bounded angle, and telling
// listeners about a change of screen orientation. The first test walks from flat to standing in a
// loop and then tries the edge cases in single calls. The second works on state held behind static
// calls, so it resets that state at its start and at its end.
TEST(RotateTowards, StepsByAtMostTheGivenAngleAndLandsExactlyOnTheGoal) {
    const glm::quat flat = engine::QuatFromEuler({0.0f, 0.0f, 0.0f});
    const glm::quat standing = engine::QuatFromEuler({0.0f, -90.0f, 0.0f});
    glm::quat now = flat;
    int steps = 0;
    // Ends only when the angle is exactly zero, so the last step has to land on the goal and not
    // merely near it. The limit of 100 stops the loop if it never does.
    while (engine::AngleBetween(now, standing) > 0.0f && steps < 100) {
        const glm::quat next = engine::RotateTowards(now, standing, 7.0f);
        // The small allowance covers float rounding in the angle measured between two quaternions.
        EXPECT_LE(engine::AngleBetween(now, next), 7.0f + 1e-3f);
        now = next;
        ++steps;
    }
    // 12 * 7 = 84, so the thirteenth step turns the remaining 6 degrees and must not overshoot.
    EXPECT_EQ(steps, 13) << "90 degrees in steps of 7: twelve full ones and the rest";
    // Read back in 0..360: a page standing to the left reads 270, and one step short of flat 353.
    EXPECT_NEAR(engine::EulerFromQuat(now).y, 270.0f, 1e-3f);
    EXPECT_NEAR(engine::EulerFromQuat(engine::RotateTowards(flat, standing, 7.0f)).y, 353.0f, 1e-3f);
    // No step, or the goal itself, changes nothing.
    EXPECT_NEAR(engine::AngleBetween(engine::RotateTowards(flat, standing, 0.0f), flat), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::AngleBetween(engine::RotateTowards(standing, standing, 5.0f), standing), 0.0f, 1e-3f);
}

TEST(ScreenOrientation, IsHeardOnlyOnARealChange) {
    engine::ScreenOrientationControl::Reset();
    std::vector<engine::ScreenOrientation> heard;
    engine::ScreenOrientationControl::Changed().Add([&](engine::ScreenOrientation now) { heard.push_back(now); });
    // Reset has already left the orientation at Portrait, so this call must not be heard. Of the
    // four calls two are real changes.
    engine::ScreenOrientationControl::Set(engine::ScreenOrientation::Portrait);
    engine::ScreenOrientationControl::Set(engine::ScreenOrientation::LandscapeLeft);
    engine::ScreenOrientationControl::Set(engine::ScreenOrientation::LandscapeLeft);
    engine::ScreenOrientationControl::Set(engine::ScreenOrientation::Portrait);
    EXPECT_EQ(heard, (std::vector<engine::ScreenOrientation>{engine::ScreenOrientation::LandscapeLeft,
                                                             engine::ScreenOrientation::Portrait}));
    // Moves away from Portrait first; otherwise the check after Reset would pass even if Reset
    // left the orientation alone.
    engine::ScreenOrientationControl::Set(engine::ScreenOrientation::LandscapeLeft);
    // Also drops the listener, which holds a reference to the local heard and must not be called
    // once this test has returned.
    engine::ScreenOrientationControl::Reset();
    EXPECT_EQ(engine::ScreenOrientationControl::Current(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::ScreenOrientationControl::Changed().Count(), 0u) << "a new run starts with no listeners";
}

}  // namespace
