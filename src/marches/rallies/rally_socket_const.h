#pragma once
// The rally pushes. "rallyinformation" is the core's, heard only in an alliance.

#include <string_view>

namespace SocketConst {

inline constexpr std::string_view RALLY_CANCELLED_INFORMATION = "rallycancelledinformation";
inline constexpr std::string_view RALLY_JUST_STARTED = "rallyjuststarted";
inline constexpr std::string_view RALLY_ATTACK_OVER = "informtomemberaftercompletetherallyattack";
inline constexpr std::string_view RALLY_JOINED_BY_MEMBER = "informtorallyownerwhenmemberjoin";
inline constexpr std::string_view RALLY_BASE_REACHED = "informtorallymember";
inline constexpr std::string_view RALLY_TROOPS_RETURNED = "informtomemberrallytroopsretured";

}  // namespace SocketConst
