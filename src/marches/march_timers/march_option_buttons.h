#pragma once
// The option buttons on a march timer's bar: speed-up (paid with a "MarchSpeed" item), recall (a "RecallTroops"
// item) and, on a gathering bar, the withdrawal from its own tile. Added after the timer is registered; adding
// again replaces them.

#include <string>

#include "marches/march_timers/march_kinds.h"

namespace core {
struct KingdomViewTimerDataUnit;
}

namespace marches {

// `tile` is the gathering march's own map element, which the withdrawal names.
void AddMarchButtons(core::KingdomViewTimerDataUnit& timer, MarchButtons buttons, const std::string& tile = {});

}  // namespace marches
