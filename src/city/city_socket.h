#pragma once
// The city's socket events.

#include <string_view>

#include "core/socket/socket_const.h"

namespace SocketConst {

inline constexpr std::string_view RESOURCEGET_ID = "getresources";
inline constexpr std::string_view BOOST_EXPIRATION_UPDATE = "boostexpirationupdate";

}  // namespace SocketConst
