#pragma once
// The barracks scene seen from the troops' side: entering it from a Barracks or the Wall, the camera states and
// the moves between the hall and the tier wall, the tier wall itself, the showcase markers under the training
// screen and the way back to the city. The castle camera is borrowed: it moves into the hall and comes back to
// where it was.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "army/barracks/barracks_enums.h"
#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Camera;
class Object;
class WorldSprite;
}  // namespace engine

namespace ui {
class UINode;
}

namespace world {
class CameraControlMod0;
}

namespace army {

class BarrackUIManager;

class BarrackSystem final : public core::BaseManager<BarrackSystem> {
public:
    // Scene members.
    engine::Handle<engine::Camera> myTroopCam;          // the castle camera
    engine::Handle<engine::Object> mainCamParent;       // its parent in the city view
    engine::Handle<engine::Object> camInsideTransform;  // its pose at the tier wall
    engine::Handle<engine::Object> camOutTransform;     // its pose in the hall
    engine::Handle<BarrackUIManager> barrackManager;
    std::vector<engine::Handle<engine::WorldSprite>> diamondsGO;  // showcase markers, under the shown model
    engine::Sprite selectedGlow, unselectedGlow;
    float distanceBetweenModels = 4.0f;
    engine::Handle<engine::Button> viewButton;                   // the city's view switch, off while in the scene
    engine::Handle<world::CameraControlMod0> castleCameraInput;  // the city's swipe and pinch, off likewise
    engine::Handle<ui::UINode> closeBarrackScene, closeTroopTrainingScreen, closeMasterTroopTrainerUINode;

    // Saved on entering.
    glm::vec3 camCastleViewPosition{0.0f};
    glm::quat camCastleViewQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    float perspectiveVal = 26.0f;
    int diamondCount = 0;
    int diamondToGlowIndex = 0;

    // Entering from a Barracks' panel (the hall) or the Wall's (straight to the trap wall).
    void HandleCameraForBarrack();
    void HandleCameraForWall();
    // Whether a tier window may open now: at the wall, with no camera move running.
    bool CanSeeWindow() const;
    // The scene's back button (through UIManager::CloseBarrackSystem).
    void CloseBarrackSystem();
    // The training screen's close: back to the tier wall.
    void CloseTroopScreenUI();

    void SetShowcaseDiamonds(int count, int glowIndex);
    void SetDiamondsInBarracks();
    void ManageDimondsGlowInBarracks();

private:
    void SaveCastleCamera();
    void LeaveScene();
};

}  // namespace army
