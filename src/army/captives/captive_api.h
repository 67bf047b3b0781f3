/*
 * Builds the request addresses for captives on each call, through OnBase, and names the socket
 * events that report a captive's fate.
 */
#pragma once
// The captives' endpoints and pushes.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

// The type is joined to the query as it stands, so it must already be fit for a URL.
inline std::string GET_ALL_CAPTURED_HEROS_URL(std::string_view type) {
    return OnBase("api/auth/getallcapturedheros?type=") + std::string(type);
}
inline std::string PARDON_HERO_URL() { return OnBase("api/auth/pardonhero"); }
inline std::string EXECUTE_HERO_URL() { return OnBase("api/auth/executehero"); }

}  // namespace APIConst

namespace SocketConst {

// The event names are shared with the sending side, so a spelling cannot be changed here alone.
inline constexpr const char* AFTER_HERO_CAPTURED_SENT_TO_BOTH_ATTACKER_AND_DEFENDER = "herocaptureinfo";
inline constexpr const char* AFTER_HERO_STARTS_TO_RETURN_ALONE_SENT_TO_BOTH_ATTACKER_AND_DEFENDER =
    "herotreturninformation";
inline constexpr const char* AFTER_HERO_REACHED_TO_HIS_BASE_SUCCESSFULLY_SENT_TO_BOTH_ATTACKER_AND_DEFENDER =
    "afterheroreachedsuccessfully";
inline constexpr const char* WHEN_HERO_IS_SHIFTED_TO_ALTAR = "herotoaltarshift";
inline constexpr const char* WHEN_HERO_IS_EXECUTED = "heroexecutioninformation";

}  // namespace SocketConst
