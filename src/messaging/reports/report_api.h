/*
 * Puts together the addresses for listing and deleting reports. The list addresses carry the page
 * and its size in the query, and the caller sends the request.
 */
#pragma once
// The reports' endpoints. Every value that goes into an address is percent-encoded.

#include <string>
#include <string_view>

#include "core/frame/api_const.h"
#include "engine/net/url_encode.h"

namespace APIConst {

inline std::string ATTACK_REPORTS_URL(int page, int pageSize, std::string_view allianceId) {
    // The alliance id is free text, so it is encoded: a "&" in it would otherwise begin another
    // parameter.
    return OnBase("api/auth/getallattackreports?page=") + std::to_string(page) +
           "&pagesize=" + std::to_string(pageSize) + "&alliance_id=" + engine::UrlEncode(allianceId);
}
inline std::string SCOUTING_REPORTS_URL(int page, int pageSize) {
    return OnBase("api/auth/getscoutingdetail?page=") + std::to_string(page) + "&pagesize=" + std::to_string(pageSize) +
           "&state=2";
}
inline std::string GATHERING_REPORTS_URL(int page, int pageSize) {
    return OnBase("api/auth/getgatheringreports?page=") + std::to_string(page) +
           "&pagesize=" + std::to_string(pageSize);
}
inline std::string DELETE_REPORTS_URL() { return OnBase("api/auth/deletereports"); }

}  // namespace APIConst
