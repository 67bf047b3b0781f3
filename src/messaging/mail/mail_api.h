#pragma once
// The mail's endpoints. Every value that goes into an address is percent-encoded.

#include <string>
#include <string_view>

#include "core/frame/api_const.h"
#include "engine/net/url_encode.h"

namespace APIConst {

// A box's page: the box's path, then "?page=", "&pagesize=" and, when the box names one, "&type=".
inline std::string MAIL_PAGE_URL(std::string_view path, int page, int pageSize, std::string_view type) {
    std::string url = OnBase(path) + "?page=" + std::to_string(page) + "&pagesize=" + std::to_string(pageSize);
    if (!type.empty()) url += "&type=" + engine::UrlEncode(type);
    return url;
}
inline std::string MARK_READ_MAIL_URL(std::string_view messageId) {
    return OnBase("api/auth/markreadtomail?message_id=") + engine::UrlEncode(messageId);
}
inline std::string SEND_MAIL_URL() { return OnBase("api/auth/sendmessagetoother"); }
inline std::string DELETE_MAIL_URL() { return OnBase("api/auth/deletetomessage"); }
inline std::string DELETE_SYSTEM_MAIL_URL() { return OnBase("api/auth/deletetosystemmessage"); }
inline std::string SAVE_MAIL_URL() { return OnBase("api/auth/savedtomessage"); }

}  // namespace APIConst
