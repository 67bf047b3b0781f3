/*
 * Moves a scouting through its stages, one push at a time. The start adds a watchtower warning and
 * a march, completion clears both and starts the flight back, and the return removes the last
 * timer and calls the report hook. Warning and marches share the push's timer id, which ties the
 * stages together, so old entries are removed before new ones start.
 */
#include "marches/march_events/scout_timer_master.h"

#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_events/march_event_records.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_timers/march_hooks.h"
#include "marches/march_timers/march_stage.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;

// Cells, name and kind come from the caller because they change with direction and viewer; the id,
// time and family are the same for every stage.
MarchStage StageOf(const ScoutTimerResponse& s, glm::ivec2 from, glm::ivec2 to, const std::string& name,
                   MarchTimerTypes kind) {
    MarchStage stage;
    stage.from = from;
    stage.to = to;
    stage.name = name;
    stage.total = s.total_time;
    stage.id = s.timer_id;
    stage.kind = kind;
    stage.family = MarchMasterTypes::Scout;
    return stage;
}

}  // namespace

void ScoutTimerMaster(const ScoutTimerResponse& s) {
    const glm::ivec2 scout{s.attacker_x, s.attacker_y};
    const glm::ivec2 scouted{s.defender_x, s.defender_y};
    if (s.type == "JustStartedScounting") {
        WatchTowerDataHolder warning;
        warning.id = s.timer_id;
        warning.allianceTag = s.alliance_tag;
        warning.allianceName = s.alliance_name;
        warning.userName = s.attacker_username;
        warning.marchPurpose = "Scouting";
        warning.userCoordinates = steps::CellText(s.attacker_x, s.attacker_y);
        warning.arrivalTime = std::to_string(s.total_time);
        steps::AddWarning(warning);
        StartStage(StageOf(s, scout, scouted, s.attacker_username, MarchTimerTypes::ScoutingTimerForDefender),
                   MarchButtons::None);
    } else if (s.type == "ScountingCompleted") {
        // Both removals come before StartStage, since the flight back takes the same id and
        // removing afterwards would delete it.
        steps::RemoveWarning(s.timer_id);
        steps::RemoveTimer(s.timer_id);
        // Sides are told apart by user id here, not by name. Each sees the other's name on the
        // march, and only the scout gets a button. A player who is neither gets no march.
        if (steps::MyId() == s.defender_id) {
            StartStage(StageOf(s, scouted, scout, s.attacker_username, MarchTimerTypes::ReturnScoutingTimerForDefender),
                       MarchButtons::None);
        } else if (steps::MyId() == s.attacker_id) {
            StartStage(StageOf(s, scouted, scout, s.defender_username, MarchTimerTypes::ReturnScoutingTimerForAttacker),
                       MarchButtons::S);
        }
    } else if (s.type == "ScouterTroopReturned") {
        steps::RemoveTimer(s.timer_id);
        // The hook may be unset, and calling an empty one would fail, so it is tested first.
        const auto& refresh = MarchHooks::Get().RefreshScoutingData;
        if (refresh) {
            refresh();
        } else {
            engine::Log("marches: no scouting reports to refresh; {} is home", s.timer_id);
        }
    } else {
        engine::Log("marches: a scouting stage \"{}\" that nothing follows", s.type);
    }
}

void ScoutEvents::UserGettingScoutedResponse(const std::string& json) {
    ScoutTimerResponse scout;
    if (!engine::ReadJson(json, scout)) {
        engine::LogWarning("marches: an unreadable scouting push; skipped");
        return;
    }
    ScoutTimerMaster(scout);
}

}  // namespace marches
