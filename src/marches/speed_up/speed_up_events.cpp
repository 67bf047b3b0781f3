/*
 * Applies the two pushes about a march that somebody else sped up or recalled. Both parse the
 * text, find the running march by its timer id, and stop with a log line when either fails. A
 * speed-up is repacked and given to the march's own onTimerUpdated hook. A recall is read twice,
 * first for its id and kind and then as the full record of that kind, and either removes the timer
 * or ends in MarchSpeedUpManager::updateRecallOnResponse.
 */
#include "marches/speed_up/speed_up_events.h"

#include <any>
#include <memory>

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_timers/kingdom_view_timer_response.h"
#include "marches/march_timers/march_stage.h"
#include "marches/speed_up/march_speed_up_manager.h"
#include "marches/speed_up/recall_words.h"
#include "marches/speed_up/speed_up_records.h"
#include "marches/watchtower/watch_tower_manager.h"

namespace marches {
namespace {

// A timer of another class under this id counts as no march, because the cast gives null for it
// too.
std::shared_ptr<core::KingdomViewTimerDataUnit> MarchOf(const std::string& id) {
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    auto march =
        std::dynamic_pointer_cast<core::KingdomViewTimerDataUnit>(timers != nullptr ? timers->Find(id) : nullptr);
    if (march == nullptr) engine::Log("marches: a push for {}, which runs no march; skipped", id);
    return march;
}

// The cell and the way back's times of a "Start" recall, read from the record of its kind.
template <class Record>
bool ReadTurn(const std::string& json, glm::ivec2& cell, RecallResponse::RootObject& answer) {
    Record record;
    if (!engine::ReadJson(json, record)) return false;
    cell = {record.x, record.y};
    // The push records have no success field, and updateRecallOnResponse returns at once without
    // it, so it is set here by hand.
    answer.success = true;
    answer._id = record.timer_id;
    answer.total_time = record.total_time;
    answer.execution_time = record.execution_time;
    return true;
}

bool ReadTurnOf(RecallNoticeStep step, const std::string& json, glm::ivec2& cell, RecallResponse::RootObject& answer) {
    switch (step) {
        case RecallNoticeStep::TurnScouting:
            return ReadTurn<RecallScoutingSocket::RootObject>(json, cell, answer);
        case RecallNoticeStep::TurnSoloAttack:
            return ReadTurn<SoloAttackSocket::RootObject>(json, cell, answer);
        case RecallNoticeStep::TurnResourceDonation:
            return ReadTurn<ResourceDonateSocket::RootObject>(json, cell, answer);
        case RecallNoticeStep::TurnTroopDonation:
            return ReadTurn<TroopDonateSocket::RootObject>(json, cell, answer);
        // End has no cell or times to read. The listener handles it before calling, so a false
        // result there means unreadable text.
        case RecallNoticeStep::End:
            break;
    }
    return false;
}

}  // namespace

void SpeedUpEvents::OnSpeedUpApplied(const std::string& json) {
    SpeedUpDataResponse pushed;
    if (!engine::ReadJson(json, pushed)) {
        engine::LogWarning("marches: an unreadable speed-up push; skipped");
        return;
    }
    const auto march = MarchOf(pushed.timer_id);
    if (march == nullptr) return;
    if (!march->onTimerUpdated) {
        engine::Log("marches: {} is not made again on a speed-up push", pushed.timer_id);
        return;
    }
    // Puts the push into the shape of a timer answer, which is what the hook is given as JSON. The
    // push's two return times are not passed on.
    KingdomViewTimerResponse::RootObject times;
    times.message = pushed.message;
    times.data.execution_time = pushed.execution_time;
    times.data.total_time = pushed.total_time;
    times.data._id = pushed.timer_id;
    // A copy: the hook removes the timer that holds it.
    const auto update = march->onTimerUpdated;
    update(std::any(engine::WriteJson(times)));
}

void SpeedUpEvents::RecallMarchListener(const std::string& json) {
    BaseSocket base;
    if (!engine::ReadJson(json, base)) {
        engine::LogWarning("marches: an unreadable recall push; skipped");
        return;
    }
    const auto march = MarchOf(base.timer_id);
    if (march == nullptr) return;
    // Done before the kind is looked at, so the warning goes even for a kind outside the table.
    // Warnings are keyed by the march timer's id, hence the same id here.
    if (WatchTowerManager* tower = WatchTowerManager::instance.TryGet()) {
        tower->DeleteWatchTowerNotification(base.timer_id);
    }
    const RecallNoticeStep* step = RecallNoticeStepOf(base.type);
    if (step == nullptr) {
        engine::Log("marches: a recall push of the kind \"{}\"; nothing more is done", base.type);
        return;
    }
    if (*step == RecallNoticeStep::End) {
        // Removing the timer is all that ending takes; no way back is built.
        if (core::TimeManager* timers = core::TimeManager::instance.TryGet()) timers->DeleteTimerWithID(base.timer_id);
        return;
    }
    glm::ivec2 cell{0};
    RecallResponse::RootObject answer;
    if (!ReadTurnOf(*step, json, cell, answer)) {
        engine::LogWarning("marches: an unreadable {} push; skipped", base.type);
        return;
    }
    // Must come before the call below, which prefers the marker's position to the cell it is
    // passed; otherwise the march would turn wherever the marker had got to on this side. A cell
    // of (12, 40) becomes (12.0, 40.0) and truncates back to (12, 40).
    if (AttackScoutNotificationUnit* marker = MarkerOf(*march)) marker->currentPositionOfTroops = glm::vec2(cell);
    // The march keeps its kind here, unlike in OnRecallAnswer. The false leaves the rebuilt march
    // without buttons, and the cell counts if there is no marker.
    MarchSpeedUpManager::updateRecallOnResponse(march, answer, false, cell);
}

}  // namespace marches
