/*
 * Builds the full addresses of the hero requests by passing each path through OnBase, and names
 * the socket event that announces a level change.
 */
#pragma once
// The hero's endpoints and push.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_HERO_URL() { return OnBase("api/auth/gethero"); }
inline std::string CHANGE_HERO_URL() { return OnBase("api/auth/changehero"); }
inline std::string CHANGE_HERO_NAME_URL() { return OnBase("api/auth/changeheroname"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr const char* UPDATE_HERO_LEVEL = "herolevelupdateinfo";

}  // namespace SocketConst
