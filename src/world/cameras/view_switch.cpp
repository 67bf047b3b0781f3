/*
 * The two buttons run mirrored sequences, guarded by the menus' currentViewState: pressing the
 * button of the view already shown does nothing. Without a CameraManager both return before the
 * menus are toggled, so menus and camera do not part.
 */
#include "world/cameras/view_switch.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "ui/navigation/ui_manager.h"
#include "world/cameras/camera_control_mod0.h"
#include "world/cameras/camera_manager.h"
#include "world/cameras/camera_x.h"
#include "world/kingdom/kingdom_object_handler.h"

namespace world {

// Without a menu manager this is false, so CastleViewButton does nothing while KingdomViewButton
// still runs.
bool ViewSwitch::InKingdomView() const {
    const ui::UIManager* manager = menus.TryGet();
    return manager != nullptr && manager->currentViewState == EnumData::ViewState::KingdomView;
}

void ViewSwitch::KingdomViewButton() {
    CameraManager* cameras = rigs.manager.TryGet();
    if (cameras == nullptr || InKingdomView()) return;
    if (ui::UIManager* manager = menus.TryGet()) manager->ToggleKingdomView();
    // The member is emptied before the function taken out of it runs, so it cannot run twice even
    // if it leads back here.
    if (beforeFirstKingdomView) std::exchange(beforeFirstKingdomView, {})();
    ShowScenery(true);
    if (engine::Object* boom = rigs.kingdomBoom.TryGet()) boom->SetActive(true);
    if (CameraControlMod0* castle = rigs.castle.TryGet()) castle->SetEnabled(false);
    cameras->KingdomViewButton();
    // Comes last because UpdateResources requests nothing while the ground is inactive or the map
    // camera is disabled.
    if (KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet()) map->UpdateResources();
}

void ViewSwitch::CastleViewButton() {
    CameraManager* cameras = rigs.manager.TryGet();
    if (cameras == nullptr || !InKingdomView()) return;
    if (ui::UIManager* manager = menus.TryGet()) manager->ToggleKingdomView();
    cameras->CastleViewButton();
    if (CameraControlMod0* castle = rigs.castle.TryGet()) castle->SetEnabled(true);
    if (engine::Object* boom = rigs.kingdomBoom.TryGet()) boom->SetActive(false);
    ShowScenery(false);
}

void ViewSwitch::ShowScenery(bool kingdom) {
    if (engine::Object* map = kingdomMap.TryGet()) map->SetActive(kingdom);
    for (const engine::Handle<engine::Object>& part : castleScenery) {
        if (engine::Object* object = part.TryGet()) object->SetActive(!kingdom);
    }
}

}  // namespace world
