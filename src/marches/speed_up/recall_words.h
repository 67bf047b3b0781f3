#pragma once
// What a recall says and does. The player's side: each recallable kind of march, the kind it turns into on its way
// back and the word the request names it by. The other party's side: the kinds of recall that its push names,
// each turning the other party's march at the cell in the push, or ending it there.

#include <cstdint>
#include <string_view>

#include "engine/json/json_fields.h"
#include "marches/march_timers/march_enums.h"

namespace EnumData {

enum class RecallTroopsType : std::int32_t {
    ScoutRecalledStart = 0,
    ScoutRecalledStop = 1,
    SoloAttackRecallStart = 2,
    SoloAttackRecallStop = 3,
    RallyMemberRecallStart = 4,
    RallyMemberRecallStop = 5,
    ResourceDonationRecallStart = 6,
    ResourceDonationRecallStop = 7,
    TroopDonationRecallStart = 8,
    TroopDonationRecallStop = 9,
    EncampmentRecallStop = 10,
    ResourceTileMarchRecallStop = 11,
    MonsterAttackMarchRecallStop = 12,
};
VH_JSON_ENUM(RecallTroopsType, ScoutRecalledStart, ScoutRecalledStop, SoloAttackRecallStart, SoloAttackRecallStop,
             RallyMemberRecallStart, RallyMemberRecallStop, ResourceDonationRecallStart, ResourceDonationRecallStop,
             TroopDonationRecallStart, TroopDonationRecallStop, EncampmentRecallStop, ResourceTileMarchRecallStop,
             MonsterAttackMarchRecallStop)

}  // namespace EnumData

namespace marches {

struct RecallTurn {
    EnumData::MarchTimerTypes going;
    EnumData::MarchTimerTypes returning;
    std::string_view type;  // the request's "type"
};

// The turn of a going kind; null for a kind that is not recalled this way.
const RecallTurn* RecallTurnOf(EnumData::MarchTimerTypes going);

// How the other party's march answers a kind of recall.
enum class RecallNoticeStep : std::uint8_t {
    TurnScouting,
    TurnSoloAttack,
    TurnResourceDonation,
    TurnTroopDonation,
    End
};

// The step of a recall kind's name; null for a name outside the table.
const RecallNoticeStep* RecallNoticeStepOf(std::string_view type);

}  // namespace marches
