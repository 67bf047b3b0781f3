#pragma once
// The chat's endpoints. Every value that goes into an address is percent-encoded.

#include <string>
#include <string_view>

#include "core/frame/api_const.h"
#include "engine/net/url_encode.h"

namespace APIConst {

// A page of history: "?page=", "&pagesize=", then the channel's key ("kingdom_id" or "alliance_id") after "&".
inline std::string CHAT_PAGE_URL(std::string_view path, int page, int pageSize, std::string_view key,
                                 std::string_view id) {
    return OnBase(path) + "?page=" + std::to_string(page) + "&pagesize=" + std::to_string(pageSize) + "&" +
           std::string(key) + "=" + engine::UrlEncode(id);
}
inline constexpr std::string_view GET_KINGDOM_CHAT_DATA_API = "api/auth/getallmessagesofkingdom";
inline constexpr std::string_view GET_ALLIANCE_CHAT_DATA_API = "api/auth/getallmessagesofanyalliance";
inline std::string GET_BLOCK_ID_DATA() { return OnBase("api/auth/getblockeduserlist"); }
// The server spells it so.
inline std::string SET_BLOCK_ID() { return OnBase("api/auth/bocktokingdomuser"); }
inline std::string SET_TO_UNBLOCK_ID_DATA() { return OnBase("api/auth/unblocktoanykingdomuser"); }

}  // namespace APIConst
