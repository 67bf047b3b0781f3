#pragma once
// The ten speed-up requests of the marches: for each path of a kind's speed-up hook, the operation's name, the
// endpoint that takes the item, and whether the rebuilt march plays the speed-up sound.

#include <string_view>

#include "marches/march_timers/march_kinds.h"

namespace marches {

struct SpeedUpRoute {
    SpeedUpPath path;
    std::string_view name;  // the operation, as the game names it
    std::string_view api;   // posted with "timer_id" and "shop_id"
    bool sound;
};

// The path's row, or null (logged) for none or a value outside the table.
const SpeedUpRoute* RouteOf(SpeedUpPath path);

}  // namespace marches
