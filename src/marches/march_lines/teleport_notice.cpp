/*
 * Re-aims a running march when its target castle has moved. The notice is parsed, its timer looked
 * up and checked against the kind of march it names, and the new times and cell are written onto
 * that timer. A reply-shaped message is then passed to the march rebuild. A notice that fails a
 * check changes nothing.
 */
#include "marches/march_lines/teleport_notice.h"

#include <optional>

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/json/json_io.h"
#include "marches/march_timers/kingdom_view_timer_response.h"
#include "marches/march_timers/march_enums.h"
#include "marches/march_timers/march_rebuild.h"

namespace marches {
namespace {

using EnumData::MarchData;
using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;

bool Matches(const core::KingdomViewTimerDataUnit& march, MarchData type) {
    switch (type) {
        case MarchData::SoloAttackMarch:
            return march.masterMarchType == MarchMasterTypes::Attack;
        case MarchData::ScoutingMarch:
            return march.masterMarchType == MarchMasterTypes::Scout;
        // Rallies are told by marchType, because the family is too coarse: the request table gives
        // ScheduledRally and JoinRally the Attack family too.
        case MarchData::RallyAttackMarch:
            return march.marchType == MarchTimerTypes::RallyTowardsMe ||
                   march.marchType == MarchTimerTypes::RallyStarted;
        default:
            return false;
    }
}

}  // namespace

void TeleportNotice::OnDefenderTeloportingListener(const std::string& json) {
    TeleportDefenderData::RootObject notice;
    if (!engine::ReadJson(json, notice)) {
        engine::LogWarning("marches: an unreadable teleport notice; skipped");
        return;
    }
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // `found` shares ownership until the function returns, so the raw `march` pointer stays valid
    // through the rebuild.
    const std::shared_ptr<core::TimerDataUnit> found = timers != nullptr ? timers->Find(notice.timer_id) : nullptr;
    core::KingdomViewTimerDataUnit* march = found != nullptr ? core::AsMarch(*found) : nullptr;
    const std::optional<MarchData> type = engine::ValueOfName<MarchData>(notice.type);
    // The null and empty tests must stay ahead of Matches, which takes both values dereferenced.
    if (march == nullptr || !type || !Matches(*march, *type)) {
        engine::Log("marches: the teleport notice of {} ({}) re-aims nothing", notice.timer_id, notice.type);
        return;
    }
    march->timeDuration = notice.total_time;
    march->executedTime = notice.execution_time;
    // The message below carries only the id and the times, so the new cell has to be on the timer
    // before the rebuild is called.
    march->defenderCoordinates = {notice.defender_x, notice.defender_y};
    KingdomViewTimerResponse::RootObject rebuild;
    rebuild.success = true;
    rebuild.data._id = march->timerDicID;
    rebuild.data.total_time = notice.total_time;
    rebuild.data.execution_time = notice.execution_time;
    MarchRebuild::updateKingdomViewTimer(engine::WriteJson(rebuild));
}

}  // namespace marches
