/*
 * Keeps the captive list in step with messages that arrive as `std::any` and gives each captive
 * still counting down a row in the timer engine. Starting leads through `onCreateTimer` to
 * `CreateTimers`, which asks `GetTimerData` for an unregistered timer, dresses its row with a
 * label and buttons, and then registers it. The captive's `_id` doubles as the timer's id, which
 * is how a later pass knows the captives that already have one. The buttons work from a copy of
 * the record kept on the row, not from the list.
 */
#include "army/captives/prison.h"

#include <algorithm>

#include "army/captives/captive_names.h"
#include "army/captives/captive_portraits.h"
#include "army/captives/captive_requests.h"
#include "core/frame/game_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace army {

using CharachterData::CapturedHeroDataUnit;

void Prison::onInit() {}

void Prison::onStart() { onCreateTimer(); }

void Prison::addHero(const CapturedHeroDataUnit& hero) { capturedHeros.push_back(hero); }

void Prison::removeHero(const CapturedHeroDataUnit& hero) {
    const auto found = std::find_if(capturedHeros.begin(), capturedHeros.end(),
                                    [&hero](const CapturedHeroDataUnit& held) { return held._id == hero._id; });
    if (found != capturedHeros.end()) capturedHeros.erase(found);
}

CapturedHeroDataUnit* Prison::Find(const std::string& id) {
    // The pointer leads into the vector itself, so adding or removing a captive can leave it
    // dangling; use it before the list changes.
    const auto found = std::find_if(capturedHeros.begin(), capturedHeros.end(),
                                    [&id](const CapturedHeroDataUnit& held) { return held._id == id; });
    return found != capturedHeros.end() ? &*found : nullptr;
}

void Prison::onTimerFinished(const std::any& data) {
    if (const auto* hero = std::any_cast<CapturedHeroDataUnit>(&data)) removeHero(*hero);
}

void Prison::onPardon(const std::any& data) {
    const auto* answer = std::any_cast<CharachterData::PardonHeroResponse>(&data);
    if (answer == nullptr) return;
    // `onTimerFinished` is virtual, so an override gets the answer too; the version here ignores
    // it, as it holds no captive record.
    onTimerFinished(data);
    // Removal compares only `_id`, so a blank record carrying the answer's `time_id` is enough.
    CapturedHeroDataUnit named;
    named._id = answer->time_id;
    removeHero(named);
}

std::shared_ptr<core::TimerDataUnit> Prison::GetTimerData(const CapturedHeroDataUnit& hero,
                                                          engine::Object& parentHolder) {
    auto timer = std::make_shared<core::TimerDataUnit>();
    timer->executedTime = hero.execution_time;
    timer->timeDuration = hero.total_time;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::BaseViewTimer;
    if (const core::TimeManager* time = core::TimeManager::instance.TryGet(); time != nullptr && time->ProgressBar) {
        timer->timerToDestroy = time->ProgressBar(parentHolder);
    }
    timer->uiData = "Captured " + hero.hero_stat_id;
    timer->timerDicID = hero._id;
    // The row carries its own copy of the record, which the buttons read when pressed.
    if (engine::Object* row = timer->timerToDestroy.TryGet()) {
        if (auto* script = row->GetComponentInChildren<core::TimerScript>(true)) script->callbackdata = hero;
    }
    return timer;
}

void Prison::onCreateTimer() {
    const core::TimeManager* time = core::TimeManager::instance.TryGet();
    // Without a time manager the holder is null, and `CreateTimers` logs that and stops.
    CreateTimers(time != nullptr ? time->prisonBuildingTimerHolder.TryGet() : nullptr, " is going to shift to Altar in",
                 false);
}

void Prison::CreateTimers(engine::Object* holder, const char* ending, bool withExecute) {
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    if (time == nullptr || holder == nullptr) {
        engine::LogError("Prison: no timer list to show the captives in");
        return;
    }
    for (const CapturedHeroDataUnit& hero : capturedHeros) {
        // Equal times mean the countdown is over, as with 3600 of 3600. The id check has to come
        // before `GetTimerData`, which already makes a row.
        if (hero.execution_time == hero.total_time || time->ContainsTimerID(hero._id)) continue;
        std::shared_ptr<core::TimerDataUnit> timer = GetTimerData(hero, *holder);
        // A known name replaces the plain "Captured" label: user Ann and hero Olaf give "Ann's
        // Olaf is going to shift to Altar in".
        if (const auto name = HeroNameOf(hero.hero_stat_id)) {
            timer->uiData = hero.other_username + "'s " + *name + ending;
        }
        engine::Object* row = timer->timerToDestroy.TryGet();
        if (row != nullptr) ShowCaptiveOnRow(*row, hero, withExecute ? 2 : 1);
        auto* script = row != nullptr ? row->GetComponentInChildren<core::TimerScript>(true) : nullptr;
        if (script != nullptr) {
            // A press may come after the row is gone, so the actions hold a handle and look the
            // script up again instead of keeping a pointer.
            const engine::Handle<core::TimerScript> owner(*script);
            auto pardon = [owner] {
                const core::TimerScript* live = owner.TryGet();
                const auto* held = live != nullptr ? std::any_cast<CapturedHeroDataUnit>(&live->callbackdata) : nullptr;
                if (held != nullptr) CaptiveRequests::PardonHero(*held);
            };
            if (withExecute) {
                auto execute = [owner] {
                    const core::TimerScript* live = owner.TryGet();
                    const auto* held =
                        live != nullptr ? std::any_cast<CapturedHeroDataUnit>(&live->callbackdata) : nullptr;
                    if (held != nullptr) CaptiveRequests::ExecuteHero(*held);
                };
                script->AddTimerOptionButtons({time->pardonButtonSprite, time->executeButtonSprite}, {pardon, execute});
            } else {
                script->AddTimerOptionButtons({time->pardonButtonSprite}, {pardon});
            }
        }
        time->AddTimerMaster(timer);
    }
}

}  // namespace army
