/*
 * Builds the treasury's request addresses through OnBase and names its socket event. The addresses
 * are functions, so OnBase runs at each call; the event name is a compile-time constant.
 */
#pragma once
// The treasury's endpoints and its push.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_TREASURY_DATA_URL() { return OnBase("api/auth/gettreasurydata"); }
inline std::string SCHEDULE_FOR_TREASURY_URL() { return OnBase("api/auth/schedulefortreasury"); }
inline std::string COLLECT_TREASURY_GOLD_URL() { return OnBase("api/auth/collecttreasurygold"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr const char* ACTION_ON_GOLD_UPDATE_COMPLETE = "aftercompletedtreasury";

}  // namespace SocketConst
