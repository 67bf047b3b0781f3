/*
 * Builds the graveyard request's address, encoding the user id so reserved characters stay inside
 * its value.
 */
#pragma once
// The graveyard's endpoint.

#include <string>

#include "core/frame/api_const.h"
#include "engine/net/url_encode.h"

namespace APIConst {

inline std::string GET_GRAVEYARD_URL(const std::string& userid) {
    return OnBase("api/auth/getgraveyardheros?user_id=") + engine::UrlEncode(userid);
}

}  // namespace APIConst
