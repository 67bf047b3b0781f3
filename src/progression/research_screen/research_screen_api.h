#pragma once
// The research screen's endpoints.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

// Spelt as the server has it.
inline std::string GET_ALL_RUNNING_RESEARCHES() { return OnBase("api/auth/getallrunnngresearches"); }

}  // namespace APIConst
