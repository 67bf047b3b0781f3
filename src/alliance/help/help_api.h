/*
 * Builds the address of each help and gift request by handing its path to OnBase. One give-help
 * path serves both a single bar and help-all, told apart by the fields posted.
 */
#pragma once
// The endpoints of alliance help and gifts.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string REQUEST_ALLIANCE_HELP() { return OnBase("api/auth/requestintoallianceforhelp"); }
inline std::string GIVE_ALLIANCE_HELP() { return OnBase("api/auth/givehelptootherinalliance"); }
inline std::string GET_ALLIANCE_HELP_REQUESTS() { return OnBase("api/auth/getallalliancehelprequests"); }
inline std::string GET_ALLIANCE_GIFTS() { return OnBase("api/auth/getalliancegift"); }
inline std::string CLAIM_ALLIANCE_GIFT() { return OnBase("api/auth/claimgift"); }

}  // namespace APIConst
