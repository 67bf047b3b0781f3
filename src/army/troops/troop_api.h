/*
 * Builds the address of each troop request by passing its path to OnBase at call time, and names
 * the socket action for the troop timer as a constant.
 */
#pragma once
// The troops' endpoints and push.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_TRAINED_TROOPS_URL() { return OnBase("api/auth/gettrainedtroops"); }
inline std::string ADD_TROOPS_FOR_TRAIN_URL() { return OnBase("api/auth/addtroopsfortrain"); }
inline std::string GET_TROOPS_TRAINING_TIMER_URL() { return OnBase("api/auth/gettroopstrainingtimmer"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr const char* ACTION_TROOP_TIMER = "troopstrainedinfo";

}  // namespace SocketConst
