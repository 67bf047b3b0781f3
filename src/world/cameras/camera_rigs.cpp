#include "world/cameras/camera_rigs.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/input/ui_layers.h"
#include "world/cameras/camera_control_mod0.h"
#include "world/cameras/camera_manager.h"
#include "world/cameras/camera_x.h"
#include "world/cameras/castle_view_cam_bounder.h"
#include "world/cameras/gesture_controller.h"

namespace world {
namespace {

constexpr float kSwipeTurn = 45.0f;  // degrees: the castle camera's turn inside the space it moves in
constexpr glm::vec3 kSea{0.290f, 0.431f, 0.478f};

// Metres of ground that one pixel of the drawable spans at `distance` in front of the camera.
float MetresPerPixel(const engine::Camera& camera, float distance) {
    const float pixels = static_cast<float>(std::max(camera.PixelRect().w, 1));
    return 2.0f * distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f) / pixels;
}

// A wide flat collider for the zoom rays, its top at `top`.
engine::Object& Ground(engine::Scene& scene, std::string name, glm::vec3 centre, float halfExtent, float top) {
    engine::Object& ground = scene.CreateRoot(std::move(name));
    ground.SetLocalPosition({centre.x, top - 0.5f, centre.z});
    auto& box = ground.AddComponent<engine::BoxCollider>();
    box.size = {halfExtent * 2.0f, 1.0f, halfExtent * 2.0f};
    return ground;
}

engine::Object& CastleRig(engine::Scene& scene, engine::Camera& camera, CameraRigs& rigs) {
    // Keep the ground point the city's camera was set to look at, its distance, pitch and turn.
    engine::Object& view = camera.Owner();
    const glm::vec3 eye = view.WorldPosition();
    const glm::vec3 forward = view.Forward();
    const float along = forward.y < -0.05f ? -eye.y / forward.y : 120.0f;
    glm::vec3 focus = eye + forward * along;
    focus.y = 0.0f;
    const float pitch = glm::degrees(std::asin(glm::clamp(-forward.y, -1.0f, 1.0f)));
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));

    // The swipe turns the finger's movement by 45 degrees in the space the camera moves in; with the camera
    // turned 45 degrees inside that space, the ground follows the finger whichever way the city is seen.
    engine::Object& space = scene.CreateRoot("Castle Camera Space");
    space.SetLocalEulerAngles({0.0f, yaw - kSwipeTurn, 0.0f});
    engine::Object& boom = space.AddChild("Castle Camera Rig");
    boom.SetLocalEulerAngles({pitch, kSwipeTurn, 0.0f});
    const glm::vec3 focusLocal = space.InverseTransformPoint(focus);
    boom.SetLocalPosition(focusLocal - boom.LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f) * along);
    view.SetParent(&boom, false);
    view.SetLocalPosition(glm::vec3(0.0f));
    view.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    const float height = boom.LocalPosition().y;
    auto& control = boom.AddComponent<CameraControlMod0>();
    control.thisCamera = camera;
    control.minZoom = height * 0.6f;
    control.maxZoom = height * 1.1f;
    // A finger moved across the screen drags the ground under it along, at 60 frames a second.
    control.moveSens = MetresPerPixel(camera, along) * 60.0f;
    control.speedLimit = 6.0f;
    control.zoomSens = 7.0f;
    control.decelerationRate = 5.0f;
    rigs.castle = control;

    // The camera stands behind and above what it looks at, and the clamp narrows its area by its height. Taken
    // at the greatest height, the bounds keep the look within the city there and leave more room lower down,
    // so the view starts free to move.
    const float top = control.maxZoom;
    const float behind = top / std::tan(glm::radians(pitch)) / glm::root_two<float>();
    auto& bounder = boom.AddComponent<CastleViewCamBounder>();
    bounder.castleViewCCM0 = control;
    bounder.minXBound = focusLocal.x - kCityHalfExtent - behind - top;
    bounder.maxXBound = focusLocal.x + kCityHalfExtent - behind + top;
    bounder.minYBound = focusLocal.z - kCityHalfExtent - behind - top;
    bounder.maxYBound = focusLocal.z + kCityHalfExtent - behind + top;

    rigs.castleGround = Ground(scene, "Castle Ground", focus, kCityHalfExtent * 3.0f, -0.05f);
    return boom;
}

engine::Object& KingdomRig(engine::Scene& scene, engine::Camera& camera, CameraRigs& rigs, engine::Camera*& backdrop) {
    engine::Object& boom = scene.CreateRoot("Kingdom Camera Boom");
    engine::Object& mount = boom.AddChild("Kingdom Camera Mount");
    // The boom carries the turn and the mount the pitch: pans are turned by the boom alone, so a finger moved up
    // the screen pans as far as one moved across it. Turned about, the camera looks towards -z.
    boom.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    mount.SetLocalEulerAngles({kMapPitch, 0.0f, 0.0f});
    const float height = MapStartHeight();
    const float behind = kMapDistance * std::cos(glm::radians(kMapPitch));
    // In the world: the camera stands `behind` towards +z of the middle of its view, which lies the aim offset
    // on from the boom in x and z. The boom's turn maps local (a, b) to world (-a, -b).
    mount.SetLocalPosition({-kMapAimOffset, 0.0f, -(kMapAimOffset + behind)});
    const glm::vec3 middle{kKingdomCells * 0.5f, 0.0f, kKingdomCells * 0.5f};
    boom.SetLocalPosition({middle.x - kMapAimOffset, height, middle.z - kMapAimOffset});

    engine::Object& backdropObject = mount.AddChild("Kingdom Backdrop Camera");
    auto& second = backdropObject.AddComponent<engine::Camera>();
    second.order = camera.order - 1;  // clears to the sea before the main camera draws the map over it
    second.clear = engine::ClearMode::Color;
    second.backgroundColor = kSea;
    second.cullingMask = 0u;
    second.shadows = false;
    backdropObject.SetActive(false);
    backdrop = &second;

    auto& map = boom.AddComponent<CameraX>();
    map.cameraBoom = boom;
    map.realCamera = boom;
    map.thisCamera = camera;
    map.minZoom = kMapMinHeight;
    map.maxZoom = kMapMaxHeight;
    // Negative: the boom moves against the finger, so the map follows it.
    map.panSpeed = -MetresPerPixel(camera, kMapDistance);
    map.zoomSpeed = 3.0f;
    // The middle of the view may go to the kingdom's edge. It lies the aim offset on in x from the boom, and in
    // z the mount's reach less what the height takes back, so the z bounds move with the height.
    const float reach = kMapAimOffset + behind;
    const float slope = 1.0f / std::tan(glm::radians(kMapPitch));
    map.minXMinZoom = map.minXMaxZoom = -kMapAimOffset;
    map.maxXMinZoom = map.maxXMaxZoom = kKingdomCells - kMapAimOffset;
    map.minZMinZoom = -reach + kMapMinHeight * slope;
    map.maxZMinZoom = kKingdomCells - reach + kMapMinHeight * slope;
    map.minZMaxZoom = -reach + kMapMaxHeight * slope;
    map.maxZMaxZoom = kKingdomCells - reach + kMapMaxHeight * slope;
    rigs.kingdom = map;
    boom.SetActive(false);
    return mount;
}

}  // namespace

float MapStartHeight() { return kMapDistance * std::sin(glm::radians(kMapPitch)); }

CameraRigs BuildCameraRigs(engine::Scene& scene, engine::Object& managers, engine::Object& surfaceCanvas,
                           engine::Camera& mainCamera) {
    CameraRigs rigs;
    engine::Object& castleParent = CastleRig(scene, mainCamera, rigs);
    rigs.castleBoom = castleParent;
    engine::Camera* backdrop = nullptr;
    engine::Object& kingdomParent = KingdomRig(scene, mainCamera, rigs, backdrop);
    rigs.kingdomBoom = kingdomParent.Parent();

    // Clear, but it takes the touches that no screen above it took.
    engine::Image& surface = engine::MakeColorRect(surfaceCanvas, glm::vec4(0.0f), "Gesture Surface");
    engine::RectOf(surface.Owner()).Stretch();
    surface.Owner().SetLayer(ui::kDefaultLayer);
    auto& hub = surface.Owner().AddComponent<GestureController>();
    hub.camera = mainCamera;
    rigs.gestures = hub;

    auto& manager = managers.AddComponent<CameraManager>();
    manager.gestureController = hub;
    manager.mainCamera = mainCamera;
    manager.kingdomCam = *backdrop;
    manager.kingdomCameraParent = kingdomParent;
    manager.castleCameraParent = castleParent;
    manager.gestureBasesForKindom = {engine::Handle<engine::Component>(*rigs.kingdom)};
    // The castle camera reads the touches itself; the hub only presses the city's 3D buttons.
    manager.gestureBasesForCastle = {};
    rigs.manager = manager;
    return rigs;
}

}  // namespace world
