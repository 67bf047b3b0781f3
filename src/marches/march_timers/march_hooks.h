#pragma once
// What the march timers and events ask of other topics: the ten speed-up requests and the recall that a march's
// item pays for, and the scouting reports that a scout's homecoming refreshes. Each is filled when the client is
// put together; an empty hook is logged and skipped, so a march still runs without it.

#include <functional>

#include "core/timers/speed_up_data.h"
#include "marches/march_timers/march_kinds.h"

namespace marches {

struct MarchHooks {
    // One of the ten speed-ups of a march, with the request the hook copied and the kind of march whose button
    // opened the item screen (the stage that the item pays for).
    std::function<void(SpeedUpPath path, EnumData::MarchTimerTypes kind, const core::SpeedUpData& data)> speedUp;
    // The recall of a march, with the item chosen.
    core::OnRecall onRecallMarching;
    // Reloads the scouting reports, so that the one a scout brought home is listed.
    std::function<void()> RefreshScoutingData;

    static MarchHooks& Get();
};

}  // namespace marches
