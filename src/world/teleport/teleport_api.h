#pragma once
// The teleport's endpoint.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string TELEPORT_API() { return OnBase("api/auth/updateowncoordinates"); }

}  // namespace APIConst
