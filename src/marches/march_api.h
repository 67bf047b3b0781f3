/*
 * Holds the request addresses for restoring running attacks and scoutings, built on the common
 * base at each call, and the names by which the marches' pushes are told apart.
 */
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

inline constexpr std::string_view ATTACK_JUST_STARTED_ON_DEFENDER = "informtodefenderonattack";
inline constexpr std::string_view ACTION_ATTACKEROVER = "informtoattacker";
// This name is also the beginning of two others here, "informtodefenderonattack" and
// "informtodefenderaftertroopreturned", so pushes have to be matched on the whole name, not on a
// prefix.
inline constexpr std::string_view ATTACK_OVER_ON_DEFENDER = "informtodefender";
inline constexpr std::string_view ACTION_TO_ATTACKER_TROOPS_RETURNED = "informtoattackeraftertroopreturned";
inline constexpr std::string_view ACTION_TO_DEFENDER_TROOPS_RETURNED = "informtodefenderaftertroopreturned";
inline constexpr std::string_view SCOUTING_RESPONSE_NOTIFIED_TO_SCOUTEE = "informtoscoutinguser";
inline constexpr std::string_view ON_TELEPORTATION_BY_DEFENDER = "onteleportation";
inline constexpr std::string_view SPEED_UP_APPLIED = "speedupinformtouser";
inline constexpr std::string_view RECALL_INFO = "recallinformtouser";

}  // namespace SocketConst
