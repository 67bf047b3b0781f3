/*
 * Builds each endpoint by passing its path through `OnBase` at the time of the call, so no
 * finished address is stored here, and keeps the push's name as a plain compile-time constant.
 */
#pragma once
// The forge's and the gear cabinet's endpoints and push.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_USER_FORGED_GEARS_URL() { return OnBase("api/auth/getuserforgedgears"); }
inline std::string GET_RUNNING_FORGES_URL() { return OnBase("api/auth/getallrunningforgingequipments"); }
inline std::string FORGE_EQUIPMENT_URL() { return OnBase("api/auth/forgeequipment"); }
inline std::string EQUIP_GEAR_URL() { return OnBase("api/auth/equipgear"); }
inline std::string BREAK_GEAR_URL() { return OnBase("api/auth/breakgear"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr const char* FORGE_COMPLETED = "afterforgecompleted";

}  // namespace SocketConst
