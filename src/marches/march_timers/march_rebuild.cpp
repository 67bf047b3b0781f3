/*
 * Replaces a running march timer with one built from the server's new times. The answer is parsed
 * and matched to its timer by id, the old timer is deleted, and a new one is built from the old
 * record's route plus the new times. The marker, buttons and hooks are then set again, because
 * they belong to the new record. The update hook leads back here, so a march can be rebuilt any
 * number of times.
 */
#include "marches/march_timers/march_rebuild.h"

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_timers/kingdom_view_timer_response.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/troop_attack_manager.h"

namespace marches {

void MarchRebuild::updateKingdomViewTimer(const std::string& answer) {
    if (answer.empty()) return;
    KingdomViewTimerResponse::RootObject parsed;
    if (!engine::ReadJson(answer, parsed)) {
        engine::LogWarning("marches: an unreadable march rebuild; skipped");
        return;
    }
    const KingdomViewTimerResponse::Data& data = parsed.data;
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    TroopAttackManager* factory = TroopAttackManager::instance.TryGet();
    const std::shared_ptr<core::TimerDataUnit> found = timers != nullptr ? timers->Find(data._id) : nullptr;
    if (found == nullptr) {
        engine::Log("No Timer Present {}", data._id);
        return;
    }
    auto* march = core::AsMarch(*found);
    // Both checks come before the deletion, so a timer that is no march, or a missing factory,
    // leaves the old timer running.
    if (march == nullptr || factory == nullptr) return;
    // `found` keeps the old record alive past its removal: the new timer takes its route and hooks.
    timers->DeleteTimerWithID(data._id);
    // With 300 of 300 elapsed the march just ends; with 120 of 300 it is rebuilt with 180 left.
    // Two zero times also end it.
    if (data.execution_time >= data.total_time) return;

    // The factory builds nothing for an id that still runs, which is why the old timer had to go
    // first.
    auto rebuilt =
        factory->GetKingdomViewTimer(march->attackerCoordinates, march->defenderCoordinates, march->attacker_username,
                                     data.total_time, data.execution_time, march->timerDicID, march->marchType,
                                     march->masterMarchType, march->user_hero_stats_key_arr);
    if (rebuilt == nullptr) return;
    timers->AddTimerMaster(rebuilt);
    const std::vector<std::string>& keys = rebuilt->user_hero_stats_key_arr;
    if (auto* marker = dynamic_cast<AttackScoutNotificationUnit*>(rebuilt->attackNotificationScript.TryGet())) {
        // The second key decides the wagon: a list with one key, or with an empty second one,
        // hides it.
        marker->setPrisonState(keys.size() >= 2 && !keys[1].empty());
    }
    // Recall is tested first because SR includes the speed-up; the other order would lose the
    // recall when both flags are set.
    AddMarchButtons(*rebuilt, data.showRecall    ? MarchButtons::SR
                              : data.showSpeedUp ? MarchButtons::S
                                                 : MarchButtons::None);
    rebuilt->onUseSeedUp = march->onUseSeedUp;
    rebuilt->onRecall = march->onRecall;
    rebuilt->onTimerUpdated = [](const std::any& text) {
        // A payload that is not a std::string is ignored.
        if (const auto* json = std::any_cast<std::string>(&text)) updateKingdomViewTimer(*json);
    };
}

}  // namespace marches
