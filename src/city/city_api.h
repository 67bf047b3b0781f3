#pragma once
// The city's endpoints.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GETRESOURCES_URL() { return OnBase("api/auth/getresources"); }
inline std::string USER_BUILDINGS_URL() { return OnBase("api/auth/userbuildings"); }
inline std::string FREE_UPDATE_BUILDING_URL() { return OnBase("api/auth/freeupdatebuilding"); }
// Followed by the user-building id, percent-encoded.
inline std::string DECONSTRUCT_BUILDING_URL() { return OnBase("api/auth/deconstructtobuilding?mainbuilding_id="); }

}  // namespace APIConst
