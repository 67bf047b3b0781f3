#pragma once
// The nine march requests as one table: where each goes, the march its reply starts and the words of its refusal.
// A reply starts its march when its time is not 0 (and, for a scouting, its message is exactly the success text);
// otherwise the player sees the request's failure prefix and the server's message, and the map around the view is
// fetched again. Each request adds its own steps around the common ones.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "marches/march_timers/march_kinds.h"
#include "marches/march_timers/march_stage.h"

namespace marches {

enum class MarchRequest : std::uint8_t {
    AttackingEnemy,
    ScoutingEnemy,
    AttackingMonster,
    GrabResourceTile,
    WithdrawResourceTileTroops,
    ScheduleEncampment,
    CallBackTroopsEncampment,
    ScheduleRally,
    JoinRally,
};

struct MarchRequestRow {
    MarchRequest request;
    std::string_view path;
    std::string_view failurePrefix;
    std::string_view successText;  // a message that is only this is left out of the refusal
    // A reply with time whose message is not the success text still fails, with this prefix (scouting only).
    std::string_view otherMessagePrefix;
    EnumData::MarchTimerTypes kind;
    EnumData::MarchMasterTypes family;
    MarchButtons buttons;
    bool refreshMapOnFailure;
};

const MarchRequestRow& RowOf(MarchRequest request);

// What a reply says of its march.
struct ScheduledReply {
    std::int32_t time = 0;
    std::string message;
    MarchStage stage;  // everything but kind and family, which the row gives
};

// The request's own steps, each run in its place among the common ones.
struct ExtraSteps {
    std::function<void()> beforeBuild;
    std::function<void(core::KingdomViewTimerDataUnit&)> beforeRegister;
    std::function<void(core::KingdomViewTimerDataUnit&)> afterRegister;
    std::function<void(core::KingdomViewTimerDataUnit&)> afterButtons;
};

// Starts the reply's march, or shows the refusal; the timer, or null.
std::shared_ptr<core::KingdomViewTimerDataUnit> OnScheduled(MarchRequest request, ScheduledReply reply,
                                                            const ExtraSteps& steps = {});
// The refusal of a reply: the popup, then the map around the view fetched again where the row says so.
void Refuse(const MarchRequestRow& row, const std::string& message, bool otherMessage = false);

}  // namespace marches
