// Cameras: a point seen on screen casts back onto itself, in either projection and in any viewport.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/scene_fixture.h"

namespace {

using testing_scene::SceneTest;

// Places a tilted camera so that its view axis runs through the world origin, then projects known
// points and compares the pixels, depths and rays that come back. CityCamera builds each camera
// with the fixture's Make, so further calls add further cameras to the same scene. Pixel y grows
// downwards, and the z of a projected point is its depth along the view.
class CameraTest : public SceneTest {
protected:
    engine::Camera& CityCamera(engine::Projection projection) {
        engine::Object& object = Make("camera");
        object.SetLocalEulerAngles({42, 180, 0});
        // Backing off 180 units along its own forward keeps the origin on the view axis, so it
        // projects to the middle of the 720 by 1280 screen, (360, 640), at depth 180. The rotation
        // must be set first, because Forward() depends on it.
        object.SetLocalPosition(-object.Forward() * 180.0f);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.projection = projection;
        camera.orthographicSize = 40.0f;
        camera.SetScreenSize({720, 1280});
        return camera;
    }
};

TEST_F(CameraTest, WorldToScreenAndScreenToRayMeetAgain) {
    for (const auto projection : {engine::Projection::Perspective, engine::Projection::Orthographic}) {
        engine::Camera& camera = CityCamera(projection);
        // Pitched down 42 degrees and turned about (z, then x, then y): it looks at -z.
        EXPECT_NEAR(camera.Owner().Forward().y, -std::sin(glm::radians(42.0f)), 1e-5f);
        EXPECT_NEAR(camera.Owner().Forward().z, -std::cos(glm::radians(42.0f)), 1e-5f);
        const glm::vec3 centre = camera.WorldToScreen({0, 0, 0});
        EXPECT_NEAR(centre.x, 360.0f, 0.05f);
        EXPECT_NEAR(centre.y, 640.0f, 0.05f);
        EXPECT_NEAR(centre.z, 180.0f, 0.01f);
        // x right, z towards the viewer: +x lands right of centre, +z below it.
        EXPECT_GT(camera.WorldToScreen({5, 0, 0}).x, centre.x);
        EXPECT_GT(camera.WorldToScreen({0, 0, 5}).y, centre.y);
        for (const glm::vec3 point : {glm::vec3(7, 0, -3), glm::vec3(-12, 4, 9), glm::vec3(0.5f, 11, 20)}) {
            const glm::vec3 screen = camera.WorldToScreen(point);
            const engine::Ray ray = camera.ScreenToRay({screen.x, screen.y});
            // Foot of the perpendicular from the point to the ray; the formula needs a direction
            // of unit length. A pixel holds no depth, so the test asks that the ray pass within
            // 0.01 of the point, not that it end there.
            const glm::vec3 closest = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
            EXPECT_LT(glm::distance(closest, point), 1e-2f) << "point " << point.x << "," << point.y << "," << point.z;
        }
        camera.Owner().SetActive(false);
    }
}

TEST_F(CameraTest, ViewportsMapIntoTheirShareOfTheScreen) {
    engine::Camera& camera = CityCamera(engine::Projection::Perspective);
    camera.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    // The viewport holds fractions of 720 by 1280: 0.5 * 720 = 360 and 0.25 * 1280 = 320 for the
    // corner, 360 by 640 for the size. Its middle is therefore 360 + 180 = 540 across and 320 +
    // 320 = 640 down.
    EXPECT_EQ(camera.PixelRect(), glm::ivec4(360, 320, 360, 640));
    const glm::vec3 centre = camera.WorldToScreen({0, 0, 0});
    EXPECT_NEAR(centre.x, 540.0f, 0.05f);
    EXPECT_NEAR(centre.y, 640.0f, 0.05f);
    // Depth along the view is 180 - 400 * cos(42°), about -117: the camera stands near z 134 and
    // looks towards -z.
    EXPECT_LT(camera.WorldToScreen({0, 0, 400}).z, 0.0f) << "behind the camera";
}

}  // namespace
