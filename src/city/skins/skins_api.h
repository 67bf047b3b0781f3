#pragma once
// The castle skins' endpoint.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string UPDATE_CASTLE_SKIN_URL() { return OnBase("api/auth/updatecastleskin"); }

}  // namespace APIConst
