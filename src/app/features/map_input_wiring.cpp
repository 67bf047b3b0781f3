#include "app/features/feature_wiring.h"
#include "app/scenes/gameplay_hud.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "progression/shop/feature_links.h"
#include "world/bookmarks/book_mark_handler.h"
#include "world/cameras/camera_manager.h"
#include "world/cameras/camera_rigs.h"
#include "world/cameras/view_switch.h"
#include "world/map_input/kingdom_info.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_input/kingdom_map_screen_layout.h"
#include "world/map_input/kingdom_pop_up_oprations.h"
#include "world/map_objects/kingdom_templates.h"
#include "world/peace_shield/castle_kv_manager.h"
#include "world/peace_shield/peace_shield_ambience.h"
#include "world/peace_shield/peace_shield_manager.h"
#include "world/peace_shield/peace_shield_requests.h"

namespace app {
namespace {

// The button a bar caption stands on.
engine::Button* ButtonOf(engine::Label* caption) {
    for (engine::Object* at = caption != nullptr ? &caption->Owner() : nullptr; at != nullptr; at = at->Parent()) {
        if (auto* button = at->GetComponent<engine::Button>()) return button;
    }
    return nullptr;
}

}  // namespace

// The map's taps, its screen over the kingdom view, the bookmarks and the peace shield's ambience in the castle
// view. Its managers stand on the always-active object and wake with the scene, although the map is hidden.
void WireMapInput(FeatureWiring& wiring) {
    auto& input = wiring.managers.AddComponent<world::KingdomInputUI>();
    wiring.managers.AddComponent<world::KingdomInfo>();
    auto& popup = wiring.managers.AddComponent<world::KingdomPopUpOprations>();
    auto& bookmarks = wiring.managers.AddComponent<world::BookMarkHandler>();
    auto& ambience = wiring.managers.AddComponent<world::PeaceShieldManager>();

    const auto* views = wiring.managers.GetComponent<world::ViewSwitch>();
    if (views == nullptr) {
        engine::LogError("WireMapInput: no camera rigs; the map takes no taps");
        return;
    }
    input.cameraX = views->rigs.kingdom;
    input.cameraBoom = views->rigs.kingdomBoom;
    if (world::CameraManager* cameras = views->rigs.manager.TryGet()) {
        input.kingdomCamera = cameras->mainCamera;
        // The map's gestures: its camera's, then its taps.
        cameras->gestureBasesForKindom.emplace_back(input);
    }
    if (engine::Button* castleView = ButtonOf(wiring.hud.viewSwitchCaption.TryGet()))
        input.castleViewButton = *castleView;
    // The cell marker stands in the map, and is shown only with it.
    engine::Object* map = views->kingdomMap.TryGet();
    input.gridCube = world::BuildTapCube(map != nullptr ? *map : wiring.scene.CreateRoot("Map Marks"));
    if (wiring.hud.kingdomView.Alive()) {
        world::BuildKingdomMapScreen(*wiring.hud.kingdomView, input, popup, bookmarks);
    }
    world::BuildPeaceShieldAmbience(wiring.scene, ambience);
    wiring.managers.AddComponent<world::CastleKVManager>().peaceShield = ambience.waterDirColorPeaceShieldOn.objectGO;

    progression::FeatureLinks::Get().ActivatePeaceShield = [] { world::PeaceShieldRequests::ActivatePeaceShield(0); };
}

}  // namespace app
