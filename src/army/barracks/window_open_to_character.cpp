/*
 * Opens the training screen on the window's own troop kind, moving the navigation, the camera
 * state, the shown model and the camera's projection together.
 */
#include "army/barracks/window_open_to_character.h"

#include "army/barracks/barrack_system.h"
#include "army/barracks/barrack_ui_manager.h"
#include "army/barracks/hanger_arranger.h"
#include "army/troops/troop_manager.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "ui/navigation/ui_node.h"

namespace army {

void WindowOpenToCharacter::OpenTroopWindow() {
    BarrackSystem* system = BarrackSystem::instance.TryGet();
    if (system == nullptr || !system->CanSeeWindow()) return;
    HangerArranger* hanger = myHanger.TryGet();
    // Checked before any navigation, so a window with nothing to show leaves the player where they
    // are.
    if (hanger == nullptr || myOpeningID.empty()) {
        engine::LogWarning("tier window: no troop to open");
        return;
    }
    if (ui::UINode* node = uiNode.TryGet()) node->GoNextNode();
    system->barrackManager->camState = EnumData::CameraStateBarrack::TroopTrainingScreen;
    // Also makes the kind TroopManager's selection, before that manager opens its screen below;
    // the index is 0 when no model matches.
    const int index = hanger->SeeTheCurrentIDCharacterAndGetItsIndex(myOpeningID);
    system->SetShowcaseDiamonds(int(hanger->inSeenObjs.size()), index);
    if (engine::Camera* camera = system->myTroopCam.TryGet()) camera->projection = engine::Projection::Orthographic;
    if (TroopManager* troops = TroopManager::instance.TryGet()) troops->OpenTroopScreenUI();
}

}  // namespace army
