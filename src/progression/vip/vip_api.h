/*
 * Builds the full address of each VIP call by passing its path through OnBase whenever the
 * function is called.
 */
#pragma once
// The VIP endpoints.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_RUNNING_VIP_DETAILS() { return OnBase("api/auth/getrunningvipdetails"); }
inline std::string ADD_VIP_POINTS() { return OnBase("api/auth/add_vip_points"); }
inline std::string ACTIVATE_VIP_LEVEL() { return OnBase("api/auth/activate_vip_level"); }

}  // namespace APIConst
