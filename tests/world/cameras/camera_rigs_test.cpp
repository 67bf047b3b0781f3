// Both camera rigs as the gameplay scene builds them, driven by real pointer input through the gesture surface:
// the ground follows the finger in either view, the switch moves the one camera, and the surface presses the
// city's 3D buttons only where no screen covers them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/input/ui_layers.h"
#include "ui/input/ui_object_detector.h"
#include "world/cameras/camera_control_mod0.h"
#include "world/cameras/camera_manager.h"
#include "world/cameras/camera_rigs.h"
#include "world/cameras/camera_x.h"
#include "world/cameras/gesture_controller.h"

namespace {

using platform::InputKind;

// Builds both camera rigs around one camera and drives them with taps and drags in screen pixels.
// The drag tests take the ground point under the finger, move the finger and ask where that point
// is drawn now, which ties touch, camera movement and projection together. The manager's view
// buttons move the camera between the rigs, while the tests themselves switch the boom and the
// grounds on and off to match. The last two tests set the boom directly and compare ground rays
// with computed positions.
class CameraRigsTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::Scene& scene = screen->GetScene();
        engine::CreateObject("Detector").AddComponent<ui::UIObjectDetector>();
        engine::Object& view = scene.CreateRoot("Castle Camera");
        view.SetLocalEulerAngles({42.0f, 180.0f, 0.0f});
        // Stepping back 124 along its own view direction makes the camera look exactly at the
        // world origin, whatever the angles above are.
        view.SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.0f) - view.Forward() * 124.0f);
        camera = &view.AddComponent<engine::Camera>();
        camera->SetScreenSize({1080, 1920});
        engine::Object& managers = scene.CreateRoot("Managers");
        engine::Object& surfaceCanvas = scene.CreateRoot("Gesture Canvas");
        engine::MakeCanvas(surfaceCanvas, 1);
        rigs = world::BuildCameraRigs(scene, managers, surfaceCanvas, *camera);
        kingdomGround = &scene.CreateRoot("Kingdom Ground");
        // The box is 1 high and centred at -0.5, so its top is the plane y = 0. It spans -50 to
        // 650 in x and z, which leaves ground beyond the outermost cells the tests visit.
        kingdomGround->SetLocalPosition({300.0f, -0.5f, 300.0f});
        kingdomGround->AddComponent<engine::BoxCollider>().size = {700.0f, 1.0f, 700.0f};
        kingdomGround->SetActive(false);
        Frame();
        Frame();
    }
    // Empty when the pixel's ray meets no collider, so callers check it before they use the point.
    std::optional<glm::vec3> GroundUnder(glm::vec2 pixel) const {
        const auto hit = engine::Physics::RaycastFromScreen(*camera, pixel);
        if (!hit) return std::nullopt;
        return hit->point;
    }
    // Drags without lifting and tells where the ground point first under the finger shows now.
    glm::vec2 DragGround(glm::vec2 from, glm::vec2 to) {
        const auto point = GroundUnder(from);
        EXPECT_TRUE(point.has_value());
        // The finger stays down so that the result is measured before any glide from this drag
        // begins.
        Drag(from, to, 10, false);
        return glm::vec2(camera->WorldToScreen(point.value_or(glm::vec3(0.0f))));
    }
    // Splits the point's movement on screen into a part along the drag and a part across it. For a
    // drag of 160 pixels the point must travel between 80 and 240 along it and stray less than 48
    // sideways. The finger is lifted only after the checks, which leaves the camera gliding on
    // return.
    void ExpectFollows(glm::vec2 from, glm::vec2 to) {
        const glm::vec2 landed = DragGround(from, to);
        const glm::vec2 finger = to - from;
        const float along = glm::dot(landed - from, glm::normalize(finger));
        EXPECT_GT(along, 0.5f * glm::length(finger))
            << "to " << to.x << "," << to.y << " landed " << landed.x << "," << landed.y;
        EXPECT_LT(along, 1.5f * glm::length(finger));
        EXPECT_LT(glm::length((landed - from) - glm::normalize(finger) * along), 0.3f * glm::length(finger));
        Send(InputKind::PointerUp, to);
        Frame();
    }

    engine::Camera* camera = nullptr;
    engine::Object* kingdomGround = nullptr;
    world::CameraRigs rigs;
};

TEST_F(CameraRigsTest, TheCityFollowsTheFingerAndKeepsGlidingAfterwards) {
    ExpectFollows({540.0f, 1100.0f}, {700.0f, 1100.0f});
    ExpectFollows({540.0f, 1100.0f}, {540.0f, 900.0f});
    ExpectFollows({600.0f, 1000.0f}, {450.0f, 1200.0f});
    const glm::vec3 released = camera->Owner().WorldPosition();
    Frame();
    EXPECT_NE(camera->Owner().WorldPosition(), released);
    // 600 frames are enough for the glide to die out. The comparison after it is exact, so the
    // camera must really stop and not merely creep.
    for (int i = 0; i < 600; ++i) Frame();
    const glm::vec3 rested = camera->Owner().WorldPosition();
    Frame();
    EXPECT_EQ(camera->Owner().WorldPosition(), rested);
}

TEST_F(CameraRigsTest, TheSwitchMovesTheOneCameraAndItsTouchesBetweenTheViews) {
    world::CameraManager& manager = *rigs.manager;
    world::GestureController& hub = *rigs.gestures;
    // Taken before the first switch, as the place the camera is compared with after its return.
    const glm::vec3 castleWorld = camera->Owner().WorldPosition();
    rigs.kingdomBoom->SetActive(true);
    rigs.castleGround->SetActive(false);
    kingdomGround->SetActive(true);
    // The button hangs the camera under the map's parent with no offset, changes how it clears and
    // hands the gestures to the map's control. The boom and both grounds were switched just
    // before, so the following drags hit the map's ground and not the city's.
    manager.KingdomViewButton();
    EXPECT_EQ(camera->Owner().Parent(), manager.kingdomCameraParent.TryGet());
    EXPECT_EQ(camera->Owner().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(camera->clear, engine::ClearMode::DepthOnly);
    EXPECT_TRUE(manager.kingdomCam->Owner().ActiveInHierarchy());
    ASSERT_EQ(hub.gestureBases.size(), 1u);
    EXPECT_EQ(hub.gestureBases[0].TryGet(), static_cast<engine::Component*>(rigs.kingdom.TryGet()));
    Frame();
    ExpectFollows({540.0f, 1000.0f}, {760.0f, 1000.0f});
    for (int i = 0; i < 300; ++i) Frame();  // the map's glide goes on through a new press: let it end
    ExpectFollows({540.0f, 1000.0f}, {540.0f, 700.0f});

    // On the way back the button is pressed while the boom is still active; only then are the boom
    // and the map's ground switched off.
    manager.CastleViewButton();
    rigs.kingdomBoom->SetActive(false);
    kingdomGround->SetActive(false);
    rigs.castleGround->SetActive(true);
    EXPECT_EQ(camera->Owner().Parent(), manager.castleCameraParent.TryGet());
    EXPECT_EQ(camera->clear, engine::ClearMode::Sky);
    EXPECT_FALSE(manager.kingdomCam->Owner().ActiveInHierarchy());
    // The map's control must leave the list, or drags over the city would still reach it.
    EXPECT_TRUE(hub.gestureBases.empty());
    // A loose bound: the camera has to come back near its old place, not to the exact spot.
    EXPECT_LT(glm::distance(camera->Owner().WorldPosition(), castleWorld), 200.0f);
}

TEST_F(CameraRigsTest, TheSurfacePressesA3DButtonUnlessAScreenCoversItOrTapsAreOff) {
    engine::Object& farm = engine::CreateObject("Farm");
    // Switched on only after the collider, the renderer and the click handler are in place.
    farm.SetActive(false);
    farm.SetLocalPosition({0.0f, 3.0f, 0.0f});
    farm.AddComponent<engine::BoxCollider>().size = glm::vec3(12.0f);
    farm.AddComponent<engine::MeshRenderer>();
    auto& button = farm.AddComponent<ui::Button3DMod0>();
    int clicks = 0;
    button.onClickFunctions.Add([&clicks] { ++clicks; });
    farm.SetActive(true);
    Frame();
    // The tap position is projected from the farm's own place, so the test does not depend on the
    // camera's angles.
    const glm::vec2 at(camera->WorldToScreen(farm.WorldPosition()));
    Tap(at);
    EXPECT_EQ(clicks, 1);

    // With taps off the count must stay at 1, so this tap is dropped. They are turned on again
    // below, so that in the last part only the popup can stop the tap.
    rigs.gestures->enableClick = false;
    Tap(at);
    EXPECT_EQ(clicks, 1);
    rigs.gestures->enableClick = true;

    // An open screen over the city takes the tap itself.
    engine::Object& popups = screen->GetScene().CreateRoot("Popups");
    // Order 9 puts this canvas above the gesture canvas, which has 1.
    engine::MakeCanvas(popups, 9);
    popups.SetLayer(ui::kUILayer);
    engine::Image& popup = engine::MakeColorRect(popups, glm::vec4(1.0f), "Popup");
    engine::RectOf(popup.Owner()).Stretch();
    popup.Owner().SetLayer(ui::kUILayer);
    Frame();
    Tap(at);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(CameraRigsTest, AtTheStartingHeightTheMapCameraLooksThreeCellsOnFromItsBoom) {
    rigs.kingdomBoom->SetActive(true);
    rigs.castleGround->SetActive(false);
    kingdomGround->SetActive(true);
    rigs.manager->KingdomViewButton();
    // A cell covers one unit, so cell 10 reaches from 10 to 11 with its centre at 10.5, and the
    // boom for (10, 20) stands at x = 7.5, z = 17.5. For (0, 599) it stands at x = -2.5, outside
    // the cells, and must still look at the right one.
    for (const glm::ivec2 cell : {glm::ivec2(10, 20), glm::ivec2(412, 288), glm::ivec2(0, 599)}) {
        // What the go-to does: the boom 3 short of the cell's centre in x and z, its height kept.
        const glm::vec3 centre{cell.x + 0.5f, 1.0f, cell.y + 0.5f};
        rigs.kingdomBoom->SetWorldPosition({centre.x - 3.0f, world::MapStartHeight(), centre.z - 3.0f});
        const glm::ivec4 rect = camera->PixelRect();
        const auto hit = GroundUnder({rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f});
        ASSERT_TRUE(hit.has_value());
        // floor and not a plain cast: a hit at -0.3 would be cut to 0 and wrongly pass as cell 0.
        EXPECT_EQ(glm::ivec2(std::floor(hit->x), std::floor(hit->z)), cell);
    }
}

}  // namespace

namespace {

// A tap finds the cell drawn under the finger: the ray through a pixel meets the ground where a pinhole camera
// with the drawn view and lens sees that pixel, at every height the map zooms to and out to the screen's corners.
TEST_F(CameraRigsTest, ATapRayMeetsTheGroundWhereThatPixelIsDrawnAtAnyZoomAndCorner) {
    rigs.kingdomBoom->SetActive(true);
    rigs.castleGround->SetActive(false);
    kingdomGround->SetActive(true);
    rigs.manager->KingdomViewButton();
    const glm::ivec4 rect = camera->PixelRect();
    const glm::vec2 size{static_cast<float>(rect.z), static_cast<float>(rect.w)};
    // The centre, a point 40 pixels in from each corner and one off both axes. They are used
    // without adding the rectangle's own offset, so the picture has to start at pixel (0, 0).
    const glm::vec2 pixels[] = {size * 0.5f,
                                {40.0f, 40.0f},
                                {size.x - 40.0f, 40.0f},
                                {40.0f, size.y - 40.0f},
                                {size.x - 40.0f, size.y - 40.0f},
                                {size.x * 0.3f, size.y * 0.8f}};
    // The lowest and highest heights are taken half a unit inside the limits of the zoom.
    for (const float height : {world::kMapMinHeight + 0.5f, world::MapStartHeight(), world::kMapMaxHeight - 0.5f}) {
        rigs.kingdomBoom->SetWorldPosition({250.0f, height, 320.0f});
        const engine::Object& lens = camera->Owner();
        const glm::vec3 eye = lens.WorldPosition();
        const glm::vec3 forward = glm::normalize(lens.Forward());
        const glm::vec3 up = glm::normalize(lens.Up());
        const glm::vec3 right = glm::normalize(glm::cross(forward, up));
        // Half the height of the picture at distance 1 from the eye; the aspect ratio widens it
        // for x in the ray below.
        const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        for (const glm::vec2 pixel : pixels) {
            // Screen y grows downwards; the lens's up is the top of the picture.
            const glm::vec2 ndc{pixel.x / size.x * 2.0f - 1.0f, 1.0f - pixel.y / size.y * 2.0f};
            const glm::vec3 along = forward + right * (ndc.x * tanHalf * camera->Aspect()) + up * (ndc.y * tanHalf);
            // A ray that is level or points upwards would put the point computed next behind the
            // eye or nowhere at all.
            ASSERT_LT(along.y, 0.0f) << "the corner looks at the ground";
            // Follows the ray until its height is 0: from an eye at height 10 with along.y = -0.5
            // that is 20 times along.
            const glm::vec3 expected = eye + along * (-eye.y / along.y);
            const auto hit = GroundUnder(pixel);
            ASSERT_TRUE(hit.has_value()) << height << " at " << pixel.x << ", " << pixel.y;
            EXPECT_LT(glm::distance(*hit, expected), 0.02f) << height << " at " << pixel.x << ", " << pixel.y;
            const glm::vec3 drawn = camera->WorldToScreen(expected);
            // The way back has to agree too: the computed ground point must be drawn within half a
            // pixel of where the ray started.
            EXPECT_LT(glm::distance(glm::vec2(drawn), pixel), 0.5f) << height << " at " << pixel.x << ", " << pixel.y;
        }
    }
}

}  // namespace
