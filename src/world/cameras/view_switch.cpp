#include "world/cameras/view_switch.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "ui/navigation/ui_manager.h"
#include "world/cameras/camera_control_mod0.h"
#include "world/cameras/camera_manager.h"
#include "world/cameras/camera_x.h"

namespace world {

bool ViewSwitch::InKingdomView() const {
    const ui::UIManager* manager = menus.TryGet();
    return manager != nullptr && manager->currentViewState == EnumData::ViewState::KingdomView;
}

void ViewSwitch::KingdomViewButton() {
    CameraManager* cameras = rigs.manager.TryGet();
    if (cameras == nullptr || InKingdomView()) return;
    if (ui::UIManager* manager = menus.TryGet()) manager->ToggleKingdomView();
    if (engine::Object* boom = rigs.kingdomBoom.TryGet()) boom->SetActive(true);
    if (CameraControlMod0* castle = rigs.castle.TryGet()) castle->SetEnabled(false);
    cameras->KingdomViewButton();
}

void ViewSwitch::CastleViewButton() {
    CameraManager* cameras = rigs.manager.TryGet();
    if (cameras == nullptr || !InKingdomView()) return;
    if (ui::UIManager* manager = menus.TryGet()) manager->ToggleKingdomView();
    cameras->CastleViewButton();
    if (CameraControlMod0* castle = rigs.castle.TryGet()) castle->SetEnabled(true);
    if (engine::Object* boom = rigs.kingdomBoom.TryGet()) boom->SetActive(false);
}

}  // namespace world
