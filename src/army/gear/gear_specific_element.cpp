/*
 * Fills one forge level's panel from its level record and sends the forge request when asked.
 * applyData writes costs, rewards and boosts, then sets the lock and both buttons from the hero's
 * level and the player's stock. The usual and the instant forge both end in Forge, which leaves a
 * callback in the shared GearManager before it posts; the callback turns the answer into a timer.
 * It looks the managers up afresh and holds only copies, so it needs nothing of this element once
 * the request is out.
 */
#include "army/gear/gear_specific_element.h"

#include <any>
#include <string>

#include "army/gear/gear_api.h"
#include "army/gear/gear_manager.h"
#include "army/heroes/hero_manager.h"
#include "city/resources/resource_manager.h"
#include "core/screens/screen_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "ui/text/shn_converter.h"

namespace army {
namespace {

void Put(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

// A boost line, shown only for a boost the level gives.
void Boost(const engine::Handle<engine::Label>& label, const char* name, std::int32_t value) {
    engine::Label* shown = label.TryGet();
    if (shown == nullptr) return;
    // Set both ways, so a repeated applyData brings back a line hidden at 0: a new value of 5
    // shows as "Attack Boost: 5%".
    shown->Owner().SetActive(value > 0);
    if (value > 0) shown->SetText(std::string(name) + ": " + std::to_string(value) + "%");
}

void Clickable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->SetInteractable(on);
}

// The player's hero's level, when there is a hero.
std::optional<int> HeroLevel() {
    const HeroManager* heroes = HeroManager::instance.TryGet();
    const Hero* hero = heroes != nullptr ? heroes->selectedHero.TryGet() : nullptr;
    // No value means that no hero data is there yet, which applyData treats differently from a
    // level that is too low.
    if (hero == nullptr || hero->currentData == nullptr) return std::nullopt;
    return hero->currentData->data.level;
}

}  // namespace

void GearSpecificElement::applyData() {
    using ui::SHNConverter;
    const HeroGearLevelSpecific& level = gearSpecificElement;
    // The pointer form of any_cast gives null instead of throwing when parentData is empty or
    // holds another type; the description is then left as it was.
    const auto* row = std::any_cast<HeroGearDataUnit>(&parentData);
    Put(silverRequired, SHNConverter::GetShorthandNotation(level.silver));
    Put(oreRequired, SHNConverter::GetShorthandNotation(level.ore));
    Put(instantButtonGoldPrice, SHNConverter::GetShorthandNotation(level.gold));
    Put(xpReward, "XP: " + SHNConverter::GetShorthandNotation(level.xp));
    Put(timeRequired, "Forge Time: " + core::TimeManager::DigitalTimeConverter(level.total_forge_time));
    if (row != nullptr) Put(gearDescription, row->description);
    Put(gearLevel, "Level: " + std::to_string(level.level));
    Put(heroLevelRequired, std::to_string(level.required_hero_level));
    Boost(constructionBoostReward, "Construction Boost", level.construction_boost);
    Boost(rewardBoostReward, "Research Boost", level.research_boost);
    Boost(traningBoostReward, "Training Boost", level.training_boost);
    Boost(attackBoostReward, "Attack Boost", level.attack_boost);
    Boost(defenceBoostReward, "Defense Boost", level.defence_boost);
    Boost(mosterAttackBoostReward, "Monster Boost", level.monster_attack_boost);

    const std::optional<int> hero = HeroLevel();
    const bool heroReady = hero.has_value() && *hero >= level.required_hero_level;
    // With 10 required, a hero of level 8 shows the lock, and one of level 10 hides it. With no
    // hero the lock is hidden too, yet both buttons stay off because heroReady is false.
    if (engine::Object* lock = lockGearForging.TryGet()) lock->SetActive(hero.has_value() && !heroReady);
    const auto* stock = city::ResourceManager::instance.TryGet();
    // Ore and silver must both suffice, and an exact match is enough. Without a ResourceManager
    // nothing counts as affordable.
    const bool affordable = stock != nullptr && stock->oreValue >= level.ore && stock->silverValue >= level.silver;
    const bool goldEnough = stock != nullptr && stock->goldValue >= level.gold;
    // Each level's buttons carry its number, so that a level is found by name.
    if (engine::Button* button = forgeButton.TryGet())
        button->Owner().SetName("Forge Level " + std::to_string(level.level));
    if (engine::Button* button = instantForgeButton.TryGet()) {
        button->Owner().SetName("Instant Level " + std::to_string(level.level));
    }
    Clickable(forgeButton, heroReady && affordable);
    // An instant forge is gated by gold alone; a shortage of ore or silver does not disable it.
    Clickable(instantForgeButton, heroReady && goldEnough);
    if (const GearManager* gear = GearManager::instance.TryGet()) {
        // A type without icons keeps the picture already set.
        if (const ForgingIconsData* icons = gear->getSpriteByType(type)) GearManager::SetIcon(gearIcon, icons->sprite);
    }
}

void GearSpecificElement::forge() { Forge(false); }
void GearSpecificElement::instantForge() { Forge(true); }

void GearSpecificElement::Forge(bool instant) {
    engine::Log("gear: forging {}", gearSpecificElement.stats_key);
    const auto* row = std::any_cast<HeroGearDataUnit>(&parentData);
    const HeroManager* heroes = HeroManager::instance.TryGet();
    const Hero* hero = heroes != nullptr ? heroes->selectedHero.TryGet() : nullptr;
    GearManager* gear = GearManager::instance.TryGet();
    // The request needs the row's id and the hero's id, so nothing is sent unless both are at
    // hand.
    if (row == nullptr || hero == nullptr || gear == nullptr) return;
    const std::string plot = GearManager::FirstForgePlot();
    if (plot.empty()) {
        engine::Log("no buinding found with id");
        return;
    }
    const std::string statsKey = gearSpecificElement.stats_key;
    // The captures are copies because the answer comes later, when this element may show another
    // level or be gone.
    gear->responseData = [instant, plot, statsKey](const std::string& text) {
        const auto answer = ForgeResponseData::RootObject::parse(text);
        GearManager* owner = GearManager::instance.TryGet();
        core::TimeManager* timers = core::TimeManager::instance.TryGet();
        // A refused forge adds no timer and leaves the screen as it is.
        if (!answer.success || owner == nullptr || timers == nullptr) return;
        engine::Log("gear: forge answer {}", text);
        if (!instant) {
            // The usual forge's timer goes by the forge's own id from the answer, whereas the
            // instant one below goes by the plot.
            timers->AddTimerMaster(owner->GetForgeTimerData(answer.data.total_time, answer.data.execution_time,
                                                            answer.data._id, plot, false, 0, false, answer.data.gear_id,
                                                            &GearManager::UseSpeedUp));
            return;
        }
        // An instant forge shows a short countdown among the prison's timers until the gear arrives; one of the
        // same plot still counting keeps its bar.
        if (timers->ContainsTimerID(plot)) return;
        auto timer = std::make_shared<core::TimerDataUnit>();
        timer->timeDuration = answer.data.total_time;
        timer->executedTime = answer.data.execution_time;
        timer->masterTimerTypes = EnumData::MasterTimerTypes::BaseViewTimer;
        timer->uiData = "Forging " + statsKey;
        // This is the id the ContainsTimerID check above looks for, so a second instant forge on
        // the same plot adds no second countdown.
        timer->timerDicID = plot;
        // Without a holder or a ProgressBar function the timer is still added, but no bar is made
        // for it here.
        if (engine::Object* holder = timers->prisonBuildingTimerHolder.TryGet();
            holder != nullptr && timers->ProgressBar) {
            timer->timerToDestroy = timers->ProgressBar(*holder);
        }
        timers->AddTimerMaster(timer);
        engine::Object* bar = timer->timerToDestroy.TryGet();
        if (auto* script = bar != nullptr ? bar->GetComponentInChildren<core::TimerScript>(true) : nullptr) {
            // The button can outlive the bar's script, so it keeps a handle and does nothing once
            // the script is gone.
            const engine::Handle<core::TimerScript> handle(*script);
            script->AddTimerOptionButtons({timers->recallButtonSprite}, {[handle] {
                                              if (core::TimerScript* live = handle.TryGet())
                                                  live->TimerSpeedUp("SpeedUp");
                                          }});
            script->callbackdata = answer;
        }
    };
    // "gear_id" is the id of the whole gear row, not of the level; the level travels separately as
    // its number, so level 3 is sent as "3".
    gear->PostData(APIConst::FORGE_EQUIPMENT_URL(), {{"gear_id", row->_id},
                                                     {"hero_id", hero->data._id},
                                                     {"type", instant ? "instant" : "usual"},
                                                     {"level", std::to_string(gearSpecificElement.level)},
                                                     {"plot_id", plot}});
}

}  // namespace army
