/*
 * Connects the captives' code to the hero manager through callbacks, so a captive event can
 * refetch, forget or name a hero. Lookups walk the manager's hero slots and pass over empty ones.
 * Without a manager the actions do nothing, the yes-or-no question answers false and the name and
 * key lookups give no value.
 */
#include "army/heroes/hero_captive_hooks.h"

#include <optional>
#include <string>

#include "army/captives/captive_heroes.h"
#include "army/heroes/hero_manager.h"
#include "engine/scene/object.h"
#include "ui/navigation/ui_node.h"

namespace army {
namespace {

HeroManager* Heroes() { return HeroManager::instance.TryGet(); }

// The hero kind whose static row has this `_id`, or null.
const Hero* HeroOfRow(const std::string& id) {
    const HeroManager* heroes = Heroes();
    if (heroes == nullptr) return nullptr;
    for (const auto& slot : heroes->heros) {
        if (const Hero* hero = slot.TryGet(); hero != nullptr && hero->data._id == id) return hero;
    }
    return nullptr;
}

// Turns a failed lookup into an empty optional, which a caller can tell from a hero with an empty
// name.
std::optional<std::string> NameOf(const Hero* hero) {
    if (hero == nullptr) return std::nullopt;
    return hero->data.hero_name;
}

}  // namespace

void InstallCaptiveHeroHooks(const engine::Handle<engine::Object>& selection) {
    CaptiveHeroes::Hooks& hooks = CaptiveHeroes::hooks();
    hooks.GetCurrentHero = [] {
        if (HeroManager* heroes = Heroes()) heroes->GetCurrentHero();
    };
    hooks.heroSelected = [] {
        const HeroManager* heroes = Heroes();
        return heroes != nullptr && heroes->selectedHero.TryGet() != nullptr;
    };
    hooks.clearSelectedHero = [] {
        // Forgets the player's own hero; currentHero, the one being browsed, stays where it is.
        if (HeroManager* heroes = Heroes()) heroes->selectedHero = {};
    };
    hooks.closeHeroSelectionScreen = [selection] {
        const engine::Object* shown = selection.TryGet();
        HeroManager* heroes = Heroes();
        // A hidden selection screen must not run the closing step, since that step also brings up
        // the hero screen.
        if (shown == nullptr || !shown->ActiveSelf() || heroes == nullptr) return;
        if (ui::UINode* close = heroes->closeHeroSelectionScreen.TryGet()) close->GoNextNode();
    };
    hooks.heroNameByStatId = [](const std::string& id) { return NameOf(HeroOfRow(id)); };
    hooks.heroNameByKey = [](const std::string& key) {
        const HeroManager* heroes = Heroes();
        return NameOf(heroes != nullptr ? heroes->getHeroByKey(key) : nullptr);
    };
    hooks.heroKeyByStatId = [](const std::string& id) -> std::optional<std::string> {
        const Hero* hero = HeroOfRow(id);
        if (hero == nullptr) return std::nullopt;
        return hero->data.stats_key;
    };
}

}  // namespace army
