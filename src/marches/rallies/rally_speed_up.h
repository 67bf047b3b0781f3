#pragma once
// The speed-up of a rally's march and of a member's way home after it: the rally-join speed-up, which lets the
// item screen offer a speed-up again, for the kind of march it was pressed on.

#include "core/timers/speed_up_data.h"
#include "marches/march_timers/march_enums.h"

namespace marches {

core::OnSpeedUp RallyMarchSpeedUp(EnumData::MarchTimerTypes kind);

}  // namespace marches
