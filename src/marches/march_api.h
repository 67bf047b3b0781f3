#pragma once
// The marches' endpoints and pushes.

#include <string>
#include <string_view>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string RUNNING_ATTACKS_URL() { return OnBase("api/auth/getattackeddata"); }
inline std::string RUNNING_SCOUTING_URL() { return OnBase("api/auth/getrunningscoutingdetail"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr std::string_view WAR_JUST_STARTED_TO_COME_TOWARDS_DEFENDER = "informtodefenderonattack";
inline constexpr std::string_view WAR_OVER_FOR_ATTACKER = "informtoattacker";
inline constexpr std::string_view WAR_OVER_FOR_DEFENDER = "informtodefender";
inline constexpr std::string_view TROOPS_RETURNED_FROM_WAR_FOR_ATTACKER = "informtoattackeraftertroopreturned";
inline constexpr std::string_view TROOPS_RETURNED_FROM_WAR_FOR_DEFENDER = "informtodefenderaftertroopreturned";
inline constexpr std::string_view USER_GETTING_SCOUTED = "informtoscoutinguser";
inline constexpr std::string_view ON_DEFENDER_TELEPORTING = "onteleportation";
inline constexpr std::string_view SPEED_UP_APPLIED = "speedupinformtouser";
inline constexpr std::string_view RECALL_INFO = "recallinformtouser";

}  // namespace SocketConst
