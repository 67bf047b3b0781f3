/*
 * Builds the addresses for reading quest progress and claiming a reward, and names the socket
 * event that reports a completed quest.
 */
#pragma once
// The quests' endpoints and their push.

#include <string>
#include <string_view>

#include "core/frame/api_const.h"
#include "engine/net/url_encode.h"

namespace APIConst {

inline std::string GET_UPDATED_QUESTS() { return OnBase("api/auth/getuserquests"); }
inline std::string GET_QUEST_REWARD(std::string_view questId) {
    // Encoded so that an id holding & or = can't split the query.
    return OnBase("api/auth/getquestreward?quest_id=" + engine::UrlEncode(questId));
}

}  // namespace APIConst

namespace SocketConst {

inline constexpr std::string_view GET_QUEST_RESPONSE = "afterquestcompleted";

}  // namespace SocketConst
