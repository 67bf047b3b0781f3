#pragma once
// The barracks scene seen from the troops' side: entering it from a Barracks or the Wall, the camera states and
// the moves between the hall and the tier wall, the tier wall itself, the showcase markers under the training
// screen and the way back to the city. The castle camera is borrowed: it moves into the hall and comes back to
// where it was.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "army/barracks/barracks_enums.h"
#include "army/barracks/troop_references.h"
#include "army/troops/troop_enums.h"
#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Camera;
class Label;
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

class ADppearInfo;
class BarrackUIManager;
class HangerArranger;
class TroopLine;
class WindowOpenToCharacter;
struct TroopDataUnit;

class BarrackSystem final : public core::BaseManager<BarrackSystem> {
public:
    // Scene members.
    engine::Handle<engine::Camera> myTroopCam;          // the castle camera
    engine::Handle<engine::Object> mainCamParent;       // its parent in the city view
    engine::Handle<engine::Object> camInsideTransform;  // its pose at the tier wall
    engine::Handle<engine::Object> camOutTransform;     // its pose in the hall
    engine::Handle<BarrackUIManager> barrackManager;
    engine::Handle<TroopLine> troopLineOrder;
    std::vector<engine::Handle<TroopReferences>> troopRefs;                  // one per type board
    std::vector<engine::Handle<WindowOpenToCharacter>> windows;              // one per tier, in tier order
    std::vector<engine::Handle<engine::WorldSprite>> spritesToShowOnWindow;  // the windows' pictures
    engine::Handle<ADppearInfo> appearDisAppearText;                         // the training screen's info texts
    engine::Handle<engine::Button> barrackScreenBackButton;
    engine::Handle<engine::Object> modelStage;  // the training view's plinth and curtain, shown with the markers
    std::vector<engine::Handle<engine::WorldSprite>> diamondsGO;  // showcase markers, under the shown model
    engine::Sprite selectedGlow, unselectedGlow;
    float distanceBetweenModels = 4.0f;
    engine::Handle<engine::Button> viewButton;                   // the city's view switch, off while in the scene
    engine::Handle<world::CameraControlMod0> castleCameraInput;  // the city's swipe and pinch, off likewise
    engine::Handle<ui::UINode> closeBarrackScene, closeTroopTrainingScreen, closeMasterTroopTrainerUINode;
    engine::Handle<ui::UINode> openBarrackScene;  // the scene's screen in place of the city's bars
    engine::Handle<engine::Label> sceneTitle;     // "Barracks" or "Wall"

    // Saved on entering.
    glm::vec3 camCastleViewPosition{0.0f};
    glm::quat camCastleViewQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    float perspectiveVal = 26.0f;
    float castleNearPlane = 10.0f;  // the city view looks from far off; the hall needs a near plane close by
    int diamondCount = 0;
    int diamondToGlowIndex = 0;

    // Places the models and leading kinds if the catalogue was built before the scene's parts were wired.
    void Start() override;

    // Entering from a Barracks' panel (the hall) or the Wall's (straight to the trap wall).
    void HandleCameraForBarrack();
    void HandleCameraForWall();
    // Whether a tier window may open now: at the wall, with no camera move running.
    bool CanSeeWindow() const;
    // The scene's back button (through UIManager::CloseBarrackSystem).
    void CloseBarrackSystem();
    // The training screen's close: back to the tier wall.
    void CloseTroopScreenUI();

    // Shows a type's tiers on the wall: for a troop type, after the camera's move from the hall.
    void SetTroopPreTierEnterReferences(const std::vector<TroopReferences::TroopTierInfo>& tiers,
                                        EnumData::TroopType type);
    // The roster's variant: closes the roster and fills the wall where the camera is.
    void SetTroopPreTierEnterReferences(const std::vector<TroopReferences::TroopTierInfo>& tiers);
    // The roster header's wall control, by type name: shows that type while the camera is at the wall.
    void RefreshWall(const std::string& troopType);
    void RefreshUnlockLockState();
    HangerArranger* GetHangerArrangerForEnum(EnumData::TroopType type) const;
    void NextCharacterInHanger();
    void PreviousCharacterInHanger();

    // Start-up: the leading kind of every tier on the boards, a model of every kind in its type's row.
    void SetReferences();
    void SetReferencesWithEnum();
    std::shared_ptr<TroopDataUnit> GetModelFromTypeTierOrder(EnumData::TroopType type, EnumData::TroopTierType tier,
                                                             int order) const;
    void GenerateTheModelsIntoTheHanger();
    int GetTroopsCountOfTroopTypeTierType(const std::string& type, const std::string& tier) const;
    static std::vector<engine::Handle<engine::Object>> GetAllChildrenListOfTransformParent(engine::Object& parent);
    TroopReferences* GetTroopReferencesFromTroopType(const std::string& type) const;

    void SetShowcaseDiamonds(int count, int glowIndex);
    void SetDiamondsInBarracks();
    void ManageDimondsGlowInBarracks();

private:
    void FillWall(const std::vector<TroopReferences::TroopTierInfo>& tiers, bool traps);
    void SaveCastleCamera();
    void LeaveScene();
};

}  // namespace army
