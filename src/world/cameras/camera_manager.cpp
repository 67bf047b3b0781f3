/*
 * Switches one camera between two views. Each button handler first checks that the camera and the
 * new parent exist, so a failed switch changes nothing. It then reparents the camera, refills the
 * gesture hub's receiver list and writes the local placement. Awake has to run before the first
 * switch, because it stores the local position that the castle view later returns to.
 */
#include "world/cameras/camera_manager.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "world/cameras/gesture_controller.h"

namespace world {

engine::Handle<CameraManager> CameraManager::instance;

void CameraManager::Awake() {
    instance = *this;
    if (const engine::Camera* camera = mainCamera.TryGet()) castleCameraPreset = camera->Owner().LocalPosition();
}

void CameraManager::KingdomViewButton() {
    engine::Camera* camera = mainCamera.TryGet();
    engine::Object* parent = kingdomCameraParent.TryGet();
    if (camera == nullptr || parent == nullptr) {
        engine::LogError("CameraManager: the kingdom view has no camera or no place for it");
        return;
    }
    // The parent changes before the placement is written: ResetCameraTransform sets local values,
    // which count from the parent in force.
    ChangeParentInHierarchy(*parent);
    PopulateGestureControllerFields(gestureBasesForKindom);
    ResetCameraTransform(glm::vec3(0.0f));
    // Clearing depth alone keeps the colour that the second camera has already drawn.
    camera->clear = engine::ClearMode::DepthOnly;
    if (engine::Camera* second = kingdomCam.TryGet()) second->Owner().SetActive(true);
}

void CameraManager::CastleViewButton() {
    engine::Camera* camera = mainCamera.TryGet();
    engine::Object* parent = castleCameraParent.TryGet();
    if (camera == nullptr || parent == nullptr) {
        engine::LogError("CameraManager: the castle view has no camera or no place for it");
        return;
    }
    ChangeParentInHierarchy(*parent);
    PopulateGestureControllerFields(gestureBasesForCastle);
    ResetCameraTransform(castleCameraPreset);
    camera->clear = engine::ClearMode::Sky;
    if (engine::Camera* second = kingdomCam.TryGet()) second->Owner().SetActive(false);
}

void CameraManager::ChangeParentInHierarchy(engine::Object& targetParent) {
    if (engine::Camera* camera = mainCamera.TryGet()) camera->Owner().SetParent(&targetParent, true);
}

void CameraManager::ResetCameraTransform(const glm::vec3& cameraPresets) {
    engine::Camera* camera = mainCamera.TryGet();
    if (camera == nullptr) return;
    camera->Owner().SetLocalPosition(cameraPresets);
    camera->Owner().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Without a hub this logs and returns, and the calling button still finishes the switch. The old
// receivers are cleared first, so an empty list leaves the hub with none.
void CameraManager::PopulateGestureControllerFields(
    const std::vector<engine::Handle<engine::Component>>& gestureBases) {
    GestureController* hub = gestureController.TryGet();
    if (hub == nullptr) {
        engine::LogError("CameraManager: no gesture hub");
        return;
    }
    hub->camera = mainCamera;
    hub->gestureBases.clear();
    for (const auto& receiver : gestureBases) hub->gestureBases.push_back(receiver);
}

}  // namespace world
