/*
 * Equips a city timer with its option buttons and carries a chosen speed-up item to the castle's
 * speed-up. AddSpeedUpAndHelp works on the row the timer already has, so that row must be made
 * first. UseCitySpeedUp runs later, when an item is picked: it opens the slider, and the speed-up
 * itself starts only when the slider reports a quantity.
 */
#include "progression/shop/city_timer_options.h"

#include <any>

#include "city/buildings/building_manager.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_slider_script.h"

namespace progression {
namespace {

// Switches the button only when its state differs, so repeated checks cause no needless
// activation.
void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* live = button.TryGet(); live != nullptr && live->Owner().ActiveSelf() != shown) {
        live->Owner().SetActive(shown);
    }
}

// How many alliance helps a timer may take: the city's limit, from the stronghold's row at its level.
int MaxHelps() {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    // Without a city the limit is 0.
    return city != nullptr ? city->HelpLimit() : 0;
}

}  // namespace

std::vector<engine::Handle<engine::Button>> AddSpeedUpAndHelp(const std::shared_ptr<core::TimerDataUnit>& timer,
                                                              std::string_view topic,
                                                              const std::vector<TimerOption>& more) {
    std::vector<engine::Handle<engine::Button>> extra;
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // A timer without a row skips the buttons, but the help listing and the alliance check below
    // are still set up.
    engine::Object* bar = timer->timerToDestroy.TryGet();
    core::TimerScript* script = bar != nullptr ? bar->GetComponentInChildren<core::TimerScript>(true) : nullptr;
    if (script != nullptr && timers != nullptr) {
        const engine::Handle<core::TimerScript> row(*script);
        // Icons and actions are parallel lists, and their order fixes the indices used below: 0
        // speed-up, 1 help, 2 onwards the entries of `more`.
        std::vector<std::string> icons = {timers->speedUpButtonSprite, timers->helpButtonSprite};
        std::vector<std::function<void()>> actions = {[row] {
                                                          if (core::TimerScript* live = row.TryGet())
                                                              live->TimerSpeedUp("SpeedUp");
                                                      },
                                                      [id = timer->timerDicID, name = std::string(topic)] {
                                                          engine::Log("{}: help asked for {}", name, id);
                                                          core::AskForHelp(id);
                                                      }};
        for (const TimerOption& option : more) {
            icons.push_back(option.icon);
            actions.push_back(option.action);
        }
        script->AddTimerOptionButtons(icons, actions);
        // The indices hold only if the row made one button for each icon; otherwise no handle is
        // stored and the result is empty.
        if (script->buttons.size() == icons.size()) {
            timer->speedUpTimerOptions = script->buttons[0];
            timer->allianceTimerOptions = script->buttons[1];
            core::ShowHelpState(timer->allianceTimerOptions.TryGet(), timer->is_helped, timer->_received_help_count,
                                MaxHelps());
            // With one further option, say cancel, the row has three buttons and this returns the
            // one at index 2.
            extra.assign(script->buttons.begin() + 2, script->buttons.end());
        }
    }
    if (timer->is_helped) core::ListRequestedForHelp(timer->timerDicID);
    // The timer stores this callback, so a shared pointer in it would make the timer own itself
    // and never be freed.
    const std::weak_ptr<core::TimerDataUnit> weak = timer;
    timer->onEventCheckForInAlliance = [weak] {
        // Without an alliance there is no one to ask.
        const auto& inAlliance = FeatureLinks::Get().inAlliance;
        // An unset inAlliance link counts as no alliance and hides the button.
        if (const auto live = weak.lock()) ShowButton(live->allianceTimerOptions, inAlliance && inAlliance());
    };
    return extra;
}

void UseCitySpeedUp(const core::SpeedUpData& data) {
    ShopSliderScript* slider = ShopSliderScript::Instance();
    // The pointer form of any_cast gives null instead of throwing when packData holds another
    // type; that case ends in the logged return below.
    const auto* row = std::any_cast<engine::Handle<ShopItemScript>>(&data.packData);
    ShopItemScript* item = row != nullptr ? row->TryGet() : nullptr;
    if (slider == nullptr || item == nullptr) {
        engine::LogError("timers: no item or slider for the speed-up of {}", data.timerID);
        return;
    }
    // Set before the slider opens, so the callback belongs to this timer by the time a quantity
    // can be chosen. It keeps its own copy of `data`, since the reference may not outlast this
    // call.
    slider->onItemUsed = [data](std::int32_t quantity) {
        // Copied again because the captured data is const; only the quantity changes.
        core::SpeedUpData chosen = data;
        chosen.quantity = quantity;
        if (core::CastleSpeedUp* speedUp = core::CastleSpeedUp::instance.TryGet()) {
            speedUp->castleViewSpeedUp(core::CastleSpeedUp::createKingdomViewSpeedUpData(chosen));
        }
    };
    slider->SetUpSlideVal(*item);
}

}  // namespace progression
