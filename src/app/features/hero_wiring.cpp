/*
 * Adds the hero and gear managers, builds their screens, and gives the side bar and the shop the
 * callbacks that open them. The hero screens are built before the gear, because the gear cabinet
 * goes into a slots object that they return. The callbacks run long after the wiring has returned,
 * so they hold copies of the screens and a handle to the hero manager, which they check at each
 * use.
 */
#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "army/gear/gear_layout.h"
#include "army/gear/gear_manager.h"
#include "army/heroes/hero_captive_hooks.h"
#include "army/heroes/hero_layout.h"
#include "army/heroes/hero_manager.h"
#include "city/buildings/building_manager.h"
#include "core/frame/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "progression/packs/iap_manager.h"
#include "progression/shop/shop_manager_deux.h"

namespace app {
namespace {

// The gear: its manager, the forge's screens, the cabinet on the hero's screen, the Forge building's panel and
// the pack cards' gear icons.
void WireGear(FeatureWiring& wiring, const army::HeroScreens& heroScreens) {
    auto* registry = wiring.managers.GetComponent<core::GameManager>();
    if (registry == nullptr) {
        engine::LogError("gear: no object registry in the gameplay scene");
        // Only the gear is given up here; the caller goes on to wire the hero's openers.
        return;
    }
    auto& gear = wiring.managers.AddComponent<army::GearManager>();
    const army::GearScreens screens = army::BuildGearScreens(wiring.screens, gear, *registry);
    if (engine::Object* slots = heroScreens.gearSlots.TryGet()) army::BuildGearCabinet(*slots, gear);
    if (auto* city = wiring.managers.GetComponentInChildren<city::BuildingManager>(true)) {
        // The Forge panel comes from the building manager's list, so without that manager the gear
        // and its screens still exist but no panel is built.
        for (const auto& entry : city->buildingIdToSpriteAndSpecificUIElementList) {
            engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
            if (panel != nullptr && entry.building_id == "Forge") army::BuildForgePanel(*panel, gear, screens);
        }
    }
    if (auto* iap = wiring.managers.GetComponent<progression::IAPManager>()) {
        // Keyed by type: if two entries share a type, the later one's icon replaces the earlier
        // one's.
        for (const auto& icons : gear.forgingIcons) iap->gearIconForIAP[icons.type] = icons.gearIconForIAP;
    }
}

}  // namespace

// The hero: its manager on the managers' object, its three screens under the menus, the side bar's "Hero"
// opener, and the shop's "Change Hero" voucher, which opens the selection screen.
void WireHeroes(FeatureWiring& wiring) {
    auto& heroes = wiring.managers.AddComponent<army::HeroManager>();
    // Set before the screens are built, so the builder receives a manager that already has its
    // icon names.
    heroes.heroAvailable = "check-mark";
    heroes.capturedHero = "cage";
    heroes.executedHero = "death-skull";
    const army::HeroScreens screens = army::BuildHeroScreens(wiring.screens, heroes);
    WireGear(wiring, screens);
    army::InstallCaptiveHeroHooks(screens.selection);
    engine::Handle<army::HeroManager> handle(heroes);
    OpenerAction(Opener::Hero) = [screens, handle] {
        if (army::HeroManager* owner = handle.TryGet()) army::OpenHeroScreen(screens, *owner);
    };
    if (engine::Object* button = wiring.bars.FindDeep("Hero")) button->SetActive(true);
    if (auto* shop = wiring.managers.GetComponent<progression::ShopManagerDeux>()) {
        // Opens the hero screen first and the selection on top of it. If the manager is gone,
        // neither opens.
        shop->OpenHeroSelectionScreen = [screens, handle] {
            army::HeroManager* owner = handle.TryGet();
            if (owner == nullptr) return;
            army::OpenHeroScreen(screens, *owner);
            army::OpenHeroSelection(*owner);
        };
    } else {
        engine::LogError("heroes: no shop in the gameplay scene; the Change Hero voucher opens nothing");
    }
}

}  // namespace app
