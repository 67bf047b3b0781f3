/*
 * Carries the common fields of an old timer into a new TimerRebuild, and reads a forging's gear
 * key back out of its label text.
 */
#include "core/timers/timer_rebuild.h"

#include "core/timers/timer_data_unit.h"

namespace core {

TimerRebuild RebuildOf(const TimerDataUnit& old, std::int64_t totalTime, std::int64_t executionTime) {
    TimerRebuild rebuild;
    rebuild.totalTime = totalTime;
    rebuild.executionTime = executionTime;
    rebuild.timerDicID = old.timerDicID;
    rebuild.plot_id = old.plot_id;
    rebuild._received_help_count = old._received_help_count;
    rebuild.is_helped = old.is_helped;
    return rebuild;
}

std::string GearKeyOf(const std::string& label) {
    // The match is exact, capitals and trailing space included: "Forging Helm" gives "Helm".
    constexpr std::string_view kForging = "Forging ";
    return label.starts_with(kForging) ? label.substr(kForging.size()) : label;
}

}  // namespace core
