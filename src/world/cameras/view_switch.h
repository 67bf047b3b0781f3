#pragma once
// What the two view buttons do: the menus change to the other view's bars (UIManager::ToggleKingdomView) and
// the main camera moves to that view's rig. The rig of the view not shown is switched off, since the castle
// camera reads the touches itself and the map camera would otherwise still take them. The map lies on the same
// ground as the city, so each view hides the other's scenery; the map, once shown, fetches what lies in view.

#include <functional>
#include <vector>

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
    engine::Handle<engine::Object> kingdomMap;                  // the map's scenery
    std::vector<engine::Handle<engine::Object>> castleScenery;  // the city's
    // Run once, before the map is first shown: what the map builds only for a player who looks at it.
    std::function<void()> beforeFirstKingdomView;

    void KingdomViewButton();
    void CastleViewButton();
    bool InKingdomView() const;

private:
    void ShowScenery(bool kingdom);
};

}  // namespace world
