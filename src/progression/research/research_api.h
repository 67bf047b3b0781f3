/*
 * Each function makes its address afresh through OnBase when it is called, so none is fixed at
 * start-up.
 */
#pragma once
// The research endpoints.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_USER_RESEARCH() { return OnBase("api/auth/getuserresearch"); }
inline std::string UPDATE_RESEARCH() { return OnBase("api/auth/updateresearch"); }
inline std::string GET_RUNNING_RESEARCH() { return OnBase("api/auth/getrunningresearch"); }

}  // namespace APIConst
