#pragma once
// Moves the one main camera between the castle city and the kingdom map: its parent, its placement under that
// parent, its clear mode, the gesture hub's receivers and the map's own second camera.

#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace world {

class GestureController;

class CameraManager final : public engine::Component {
public:
    static engine::Handle<CameraManager> instance;

    engine::Handle<GestureController> gestureController;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Camera> kingdomCam;
    engine::Handle<engine::Object> kingdomCameraParent;
    std::vector<engine::Handle<engine::Component>> gestureBasesForKindom;
    engine::Handle<engine::Object> castleCameraParent;
    std::vector<engine::Handle<engine::Component>> gestureBasesForCastle;
    glm::vec3 castleCameraPreset{0.0f};

    void Awake() override;

    void KingdomViewButton();
    void CastleViewButton();

    void ChangeParentInHierarchy(engine::Object& targetParent);
    void ResetCameraTransform(const glm::vec3& cameraPresets);
    void PopulateGestureControllerFields(const std::vector<engine::Handle<engine::Component>>& gestureBases);
};

}  // namespace world
