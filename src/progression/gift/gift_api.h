#pragma once
// The personal gift's endpoints.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_RUNNING_GIFT_TIMER() { return OnBase("api/auth/getrunninggifttimer"); }
inline std::string GET_GIFT_REWARD() { return OnBase("api/auth/getgiftreward"); }

}  // namespace APIConst
