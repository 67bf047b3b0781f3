/*
 * Names the rally pushes as compile-time strings, so the code that listens for them shares one
 * spelling. Being inline, each constant is a single object however many sources include the
 * header, and a string_view over a literal needs no construction at start-up.
 */
#pragma once
// The rally pushes. "rallyinformation" is the core's, heard only in an alliance.

#include <string_view>

namespace SocketConst {

inline constexpr std::string_view RALLY_CANCELLED_SUCCESFULLY_FOR_OWNER = "rallycancelledinformation";
inline constexpr std::string_view RALLY_MARCH_STARTED_TO_ALL_MEMBERS = "rallyjuststarted";
inline constexpr std::string_view INFORM_TO_RALLY_MEMBER_AFTER_RALLY_ATTACK =
    "informtomemberaftercompletetherallyattack";
inline constexpr std::string_view INFORM_TO_RALLY_OWNER_WHEN_MEMBER_JOINS = "informtorallyownerwhenmemberjoin";
inline constexpr std::string_view TROOPS_ADDED_TO_RALLY_TO_MEMBERS = "informtorallymember";
inline constexpr std::string_view RALLY_MEMBERS_TROOPS_RETURNED_BACK_COMPLETELY_TO_MEMBERS =
    "informtomemberrallytroopsretured";

}  // namespace SocketConst
