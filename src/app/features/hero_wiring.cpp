#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "army/heroes/hero_layout.h"
#include "army/heroes/hero_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "progression/shop/shop_manager_deux.h"

namespace app {

// The hero: its manager on the managers' object, its three screens under the menus, the side bar's "Hero"
// opener, and the shop's "Change Hero" voucher, which opens the selection screen.
void WireHeroes(FeatureWiring& wiring) {
    auto& heroes = wiring.managers.AddComponent<army::HeroManager>();
    heroes.heroAvailable = "check-mark";
    heroes.capturedHero = "cage";
    heroes.executedHero = "death-skull";
    const army::HeroScreens screens = army::BuildHeroScreens(wiring.screens, heroes);
    engine::Handle<army::HeroManager> handle(heroes);
    OpenerAction(Opener::Hero) = [screens, handle] {
        if (army::HeroManager* owner = handle.TryGet()) army::OpenHeroScreen(screens, *owner);
    };
    if (engine::Object* button = wiring.bars.FindDeep("Hero")) button->SetActive(true);
    if (auto* shop = wiring.managers.GetComponent<progression::ShopManagerDeux>()) {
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
