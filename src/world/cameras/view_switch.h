#pragma once
// What the two view buttons do: the menus change to the other view's bars (UIManager::ToggleKingdomView) and
// the main camera moves to that view's rig. The rig of the view not shown is switched off, since the castle
// camera reads the touches itself and the map camera would otherwise still take them.

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "world/cameras/camera_rigs.h"

namespace ui {
class UIManager;
}

namespace world {

class ViewSwitch final : public engine::Component {
public:
    engine::Handle<ui::UIManager> menus;
    CameraRigs rigs;

    void KingdomViewButton();
    void CastleViewButton();
    bool InKingdomView() const;
};

}  // namespace world
