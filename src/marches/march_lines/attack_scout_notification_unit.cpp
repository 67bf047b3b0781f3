/*
 * Moves and dresses the figure on a march's line. The countdown's fraction sets both the figure's
 * place along the strip and the cell kept for the troops, while the hero and prison calls change
 * what travels with it. The parts are reached through handles, so a part that is gone only skips
 * its own step.
 */
#include "marches/march_lines/attack_scout_notification_unit.h"

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/game_manager.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"

namespace marches {
namespace {

// A copy of the hero's figure standing at the anchor, or nothing.
engine::Handle<engine::Object> HeroAt(const engine::Handle<engine::Object>& anchor, const std::string& key,
                                      core::Prefab army::Hero::* model) {
    const army::HeroManager* heroes = army::HeroManager::instance.TryGet();
    const army::Hero* hero = heroes != nullptr ? heroes->getHeroByKey(key) : nullptr;
    core::GameManager* registry = core::GameManager::GetInstance();
    // The order matters: the hero must be known before its model is read through the member
    // pointer.
    if (hero == nullptr || !(hero->*model).build || registry == nullptr) return {};
    engine::Object* figure = registry->CreateObjectByID(hero->*model);
    engine::Object* at = anchor.TryGet();
    if (figure == nullptr) return {};
    if (at != nullptr) {
        figure->SetActive(true);
        figure->SetParent(at, false);
        figure->SetLocalPosition(glm::vec3(0.0f));
    }
    return engine::Handle<engine::Object>(*figure);
}

}  // namespace

void AttackScoutNotificationUnit::SetArmyPosition(float completionFraction) {
    const float f = completionFraction;
    if (engine::Object* army = armies.TryGet()) {
        const float width = baap ? baap->size.x : 0.0f;
        glm::vec3 at = army->LocalPosition();
        // Runs from +width/2 at the start to -width/2 at the end: with width 8 and f = 0.25, x =
        // 0.5 * 8 / 2 = 2.
        at.x = (1.0f - 2.0f * f) * width / 2.0f;
        army->SetLocalPosition(at);
    }
    // Updated even when the figure is gone. From (10, 10) to (14, 2), f = 0.25 gives (11, 8); f is
    // not clamped here.
    currentPositionOfTroops = initialPos - (initialPos - finalPos) * f;
}

void AttackScoutNotificationUnit::createAttackerHero(const std::string& heroStatsKey) {
    attacker_hero = HeroAt(attacker, heroStatsKey, &army::Hero::runModel);
}

void AttackScoutNotificationUnit::createDefenderHero(const std::string& heroStatsKey) {
    defender_hero = HeroAt(defender, heroStatsKey, &army::Hero::capturedModel);
}

void AttackScoutNotificationUnit::setPrisonState(bool state) {
    if (engine::Object* wagon = prison.TryGet()) wagon->SetActive(state);
}

}  // namespace marches
