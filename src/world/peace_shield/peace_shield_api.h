#pragma once
// The peace shield's endpoints and its two pushes, spelt as the server spells them.

#include <string>
#include <string_view>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string TURNPEACESHIELD_ON() { return OnBase("api/auth/scheduleforpeacesheild"); }
inline std::string GET_RUNNING_PEACE_SHIELD() { return OnBase("api/auth/togetrunningscheduleforpeacesheild"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr std::string_view PEACESHIELD_SHIELDONFORUSER = "informedtoallaboutpeacesheildwhenitson";
inline constexpr std::string_view PEACESHIELD_SHIELDOFFFOROWN = "informedtoowneraboutpeacesheildwhenitsoff";

}  // namespace SocketConst
