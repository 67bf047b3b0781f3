#include "app/features/feature_wiring.h"
#include "app/scenes/gameplay_hud.h"
#include "app/scenes/scene_orders.h"
#include "city/buildings/building_manager.h"
#include "city/buildings/city_scene.h"
#include "city/resources/resource_manager.h"
#include "city/screens/building_screens_layout.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/timers/timer_coroutiner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_factory.h"
#include "progression/shop/feature_links.h"
#include "ui/input/ui_layers.h"

namespace app {

// The city puts its plots, buildings and managers on the scene's city, its building screens under the menus and
// its stocks into the resource bar. It stands in the castle view in place of any backdrop.
void WireCity(FeatureWiring& wiring) {
    // The timers' countdowns run on their own component; the city's constructions need it.
    if (wiring.managers.GetComponent<core::TimerCoroutiner>() == nullptr) {
        wiring.managers.AddComponent<core::TimerCoroutiner>();
    }
    engine::Object& badges = wiring.scene.CreateRoot("City Badges");
    engine::MakeCanvas(badges, kCityBadgesOrder);
    badges.SetLayer(ui::kDefaultLayer);  // the badges take no touches: a tap on one is a tap on its building
    const city::CityParts parts = city::InstallCity(wiring.scene, wiring.managers, badges);
    city::BuildBuildingScreens(wiring.screens, *parts.buildings, *parts.resources);

    city::ResourceManager& resources = *parts.resources;
    resources.goldText = wiring.hud.gold;
    resources.powerText = wiring.hud.power;
    resources.legendaryCoinsText = wiring.hud.legendCoins;
    resources.foodText = wiring.hud.resources[0];
    resources.woodText = wiring.hud.resources[1];
    resources.stoneText = wiring.hud.resources[2];
    resources.oreText = wiring.hud.resources[3];
    resources.silverText = wiring.hud.resources[4];
    resources.resourceAlphaSwitcher = wiring.hud.resourceAlphaSwitcher;

    progression::FeatureLinks& links = progression::FeatureLinks::Get();
    links.RefreshActiveBoosts = [] {
        if (auto* stronghold = city::StrongholdManagerDeux::instance.TryGet()) stronghold->RefreshActiveBoosts();
    };
    links.ActivateUserBoosts = [](const std::string& answer) {
        if (auto* buildings = city::BuildingManager::instance.TryGet()) buildings->ActivateUserBoosts(answer);
    };
    city::WakeCity(parts);
}

}  // namespace app
