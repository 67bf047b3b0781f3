/*
 * Builds the addresses of the healing calls through `OnBase` and names the two socket actions the
 * hospital's pushes arrive under.
 */
#pragma once
// The hospital's endpoints and pushes.

#include <string>

#include "core/frame/api_const.h"
#include "engine/net/url_encode.h"

namespace APIConst {

// The id is URL-encoded, so a space or an `&` in it cannot break up the query.
inline std::string GET_HOSPITALIZED_TROOPS_URL(const std::string& building_id) {
    return OnBase("api/auth/gethospitalizedtroops?building_id=") + engine::UrlEncode(building_id);
}
inline std::string SCHEDULE_FOR_HEAL_URL() { return OnBase("api/auth/scheduleforheal"); }
inline std::string GET_ACTIVE_HEALING_DATA_URL() { return OnBase("api/auth/getactivehealingdata"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr const char* ACTION_ON_HEALING_DONE = "aftercompletethehealing";
inline constexpr const char* TROOPS_HOSPITALISED = "ontroophospitalised";

}  // namespace SocketConst
