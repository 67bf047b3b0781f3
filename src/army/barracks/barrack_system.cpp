/*
 * Borrows the city camera for the barracks and gives it back. Both entries save the camera's
 * parent, pose and lens values before mounting it under the animator's rig, and LeaveScene
 * restores them. The state held in BarrackUIManager decides what the back button does: training
 * screen to wall, wall to hall, hall to city, with a wall entered from the Wall building going
 * straight to the city. The marker methods keep a count and a glow index, which stepping through
 * the models updates as well.
 */
#include "army/barracks/barrack_system.h"

#include "army/barracks/adppear_info.h"
#include "army/barracks/barrack_ui_manager.h"
#include "army/barracks/hanger_arranger.h"
#include "army/barracks/troop_line.h"
#include "art/sounds/game_sounds.h"
#include "city/buildings/building_manager.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "ui/navigation/ui_node.h"
#include "ui/sound/sound_manager.h"
#include "world/cameras/camera_control_mod0.h"

namespace army {
namespace {

using State = EnumData::CameraStateBarrack;

// These values overwrite the camera's field of view on entry, so SaveCastleCamera has to store the
// city's own value first.
constexpr float kHallView = 65.0f;
constexpr float kWallView = 100.0f;
constexpr float kHallNearPlane = 0.3f;

// A handle that no longer leads to a button is passed over silently.
void SetClickable(const engine::Handle<engine::Button>& button, bool clickable) {
    if (engine::Button* found = button.TryGet()) found->SetInteractable(clickable);
}

// The camera under the rig, at the local pose of `pose`.
void MountCamera(engine::Camera& camera, engine::Object& rig, const engine::Handle<engine::Object>& pose) {
    // The parent is changed before the pose is set, because the pose is local and has to be read
    // relative to the rig. If the pose object is gone, the camera is still mounted but no pose is
    // applied.
    engine::Object& object = camera.Owner();
    object.SetParent(&rig, false);
    if (const engine::Object* at = pose.TryGet()) {
        object.SetLocalPosition(at->LocalPosition());
        object.SetLocalRotation(at->LocalRotation());
    } else {
        engine::LogWarning("barracks: the camera pose is missing");
    }
}

}  // namespace

// Must run before MountCamera and before the field of view changes, since it records what
// LeaveScene later puts back.
void BarrackSystem::SaveCastleCamera() {
    engine::Camera& camera = myTroopCam.Get();
    // Where the camera hangs in the city view: the castle rig, which its swipes and pinches move. Already in the
    // hall (entered again without leaving), the saved place stands.
    engine::Object* parent = camera.Owner().Parent();
    const BarrackUIManager* manager = barrackManager.TryGet();
    // Saving a second time from inside the hall would replace the city values with the hall's, and
    // LeaveScene would then return the camera to the hall. The test recognises the hall by the
    // manager's own object being the camera's parent, so the animator must sit on that object.
    if (manager != nullptr && parent == &manager->Owner()) return;
    mainCamParent = engine::Handle<engine::Object>(parent);
    castleCameraInput = engine::Handle<world::CameraControlMod0>(
        parent != nullptr ? parent->GetComponent<world::CameraControlMod0>() : nullptr);
    camCastleViewPosition = camera.Owner().LocalPosition();
    camCastleViewQuaternion = camera.Owner().LocalRotation();
    perspectiveVal = camera.fieldOfView;
    castleNearPlane = camera.nearPlane;
    // Changed only after the city's near plane is stored, and for both entries, as both come
    // through here.
    camera.nearPlane = kHallNearPlane;
    // Stops the city's camera input while the camera is away; LeaveScene sets the flag again.
    if (world::CameraControlMod0* input = castleCameraInput.TryGet()) input->isTriggered = false;
}

void BarrackSystem::HandleCameraForBarrack() {
    BarrackUIManager& manager = barrackManager.Get();
    engine::Animator& animator = manager.anime.Get();
    SetClickable(viewButton, false);
    manager.camState = State::BarrackScene;
    manager.camTransitioning = false;  // a move cut short when the scene was last left would lock it
    SaveCastleCamera();
    engine::Camera& camera = myTroopCam.Get();
    MountCamera(camera, animator.Owner(), camOutTransform);
    camera.fieldOfView = kHallView;
    animator.SetController(manager.barrackAC);
}

// Puts the camera at the wall without a clip, so the state is set directly instead of through
// DoTransition.
void BarrackSystem::HandleCameraForWall() {
    BarrackUIManager& manager = barrackManager.Get();
    engine::Animator& animator = manager.anime.Get();
    SetClickable(viewButton, false);
    manager.camState = State::TroopSelectionWall;
    manager.camTransitioning = false;
    // The camera is placed by hand here, so the rig's animator is off; CloseBarrackSystem and
    // SetTroopPreTierEnterReferences switch it on again before they start a move.
    animator.SetEnabled(false);
    SaveCastleCamera();
    engine::Camera& camera = myTroopCam.Get();
    camera.fieldOfView = kWallView;
    MountCamera(camera, animator.Owner(), camInsideTransform);
}

// The state alone is not enough: it already reads TroopSelectionWall when the move from the hall
// begins, while the camera is still on its way.
bool BarrackSystem::CanSeeWindow() const {
    const BarrackUIManager* manager = barrackManager.TryGet();
    return manager != nullptr && manager->camState == State::TroopSelectionWall && !manager->camTransitioning;
}

// Goes back one level per press and ignores presses during a camera move, as a second toggle would
// reverse the state in the middle of a clip.
void BarrackSystem::CloseBarrackSystem() {
    BarrackUIManager* manager = barrackManager.TryGet();
    if (manager == nullptr || manager->camTransitioning) return;
    switch (manager->camState) {
        case State::TroopTrainingScreen:
            CloseTroopScreenUI();
            break;
        case State::TroopSelectionWall: {
            const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
            const auto& plot = buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
            // The selected plot tells how the player came in: from the Wall building there is no
            // hall to return to. The selection has to last until LeaveScene clears it.
            const bool atWall =
                plot != nullptr && plot->placedBuildingInfo && plot->placedBuildingInfo->building_id == "Wall";
            if (atWall) {
                LeaveScene();
            } else {
                if (engine::Animator* animator = manager->anime.TryGet()) animator->SetEnabled(true);
                manager->DoTransition();
            }
            break;
        }
        case State::BarrackScene:
            LeaveScene();
            break;
    }
}

void BarrackSystem::CloseTroopScreenUI() {
    // Closing in the middle of a text transition is refused, so the fades finish on a screen that
    // is still open.
    if (const ADppearInfo* info = appearDisAppearText.TryGet(); info != nullptr && info->isOnTransit) {
        engine::Log("Disappearing and apperaing");
        return;
    }
    BarrackUIManager& manager = barrackManager.Get();
    if (ui::UINode* node = closeTroopTrainingScreen.TryGet()) node->GoNextNode();
    RefreshUnlockLockState();
    manager.camState = State::TroopSelectionWall;
    // The wall is seen in perspective, so this overrides whatever projection was in use on the
    // training screen; LeaveScene does the same.
    myTroopCam->projection = engine::Projection::Perspective;
    // Goes through all the markers and not just the first diamondCount, because the count may have
    // dropped since they were switched on.
    for (const auto& marker : diamondsGO) {
        if (engine::WorldSprite* shown = marker.TryGet()) shown->Owner().SetActive(false);
    }
    if (engine::Object* stage = modelStage.TryGet()) stage->SetActive(false);
    const TroopLine* line = troopLineOrder.TryGet();
    if (HangerArranger* hanger = line != nullptr ? GetHangerArrangerForEnum(line->currentTroopTypeEnum) : nullptr) {
        hanger->TurnOffGOBeforeBack();
    }
}

void BarrackSystem::LeaveScene() {
    if (ui::UINode* node = closeBarrackScene.TryGet()) node->GoNextNode();
    SetClickable(viewButton, true);
    if (world::CameraControlMod0* input = castleCameraInput.TryGet()) input->isTriggered = true;
    engine::Camera& camera = myTroopCam.Get();
    engine::Object& object = camera.Owner();
    // As when mounting, the parent comes first: the saved position and rotation are local to the
    // city rig.
    object.SetParent(mainCamParent.TryGet(), false);
    object.SetLocalPosition(camCastleViewPosition);
    object.SetLocalRotation(camCastleViewQuaternion);
    camera.fieldOfView = perspectiveVal;
    camera.nearPlane = castleNearPlane;
    camera.projection = engine::Projection::Perspective;
    if (city::BuildingManager* buildings = city::BuildingManager::instance.TryGet()) buildings->ClearPlotData();
    if (ui::SoundManager* sound = core::MakeSingleton::Sound())
        sound->PlaySound(art::AllGameAudioNames::MainBGThemeMusic);
}

// Stores the values only; SetDiamondsInBarracks must follow for the markers to appear.
void BarrackSystem::SetShowcaseDiamonds(int count, int glowIndex) {
    diamondCount = count;
    diamondToGlowIndex = glowIndex;
}

void BarrackSystem::ManageDimondsGlowInBarracks() {
    // Bounded by both the count and the markers that exist. With a count of 5 and 4 markers,
    // indexes 0 to 3 are set, and a glow index of 4 would light none of them.
    for (int i = 0; i < diamondCount && i < int(diamondsGO.size()); ++i) {
        if (engine::WorldSprite* marker = diamondsGO[std::size_t(i)].TryGet()) {
            marker->sprite = i == diamondToGlowIndex ? selectedGlow : unselectedGlow;
        }
    }
}

void BarrackSystem::SetDiamondsInBarracks() {
    if (engine::Object* stage = modelStage.TryGet()) stage->SetActive(true);
    // The pictures are chosen before the markers are switched on, so none appears with the glow of
    // an earlier model.
    ManageDimondsGlowInBarracks();
    for (int i = 0; i < diamondCount && i < int(diamondsGO.size()); ++i) {
        if (engine::WorldSprite* marker = diamondsGO[std::size_t(i)].TryGet()) marker->Owner().SetActive(true);
    }
}

}  // namespace army
