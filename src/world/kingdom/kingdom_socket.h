#pragma once
// The map's socket events.

#include <string_view>

#include "core/socket/socket_const.h"

namespace SocketConst {

inline constexpr std::string_view UPDATE_KINGDOM_VIEW = "onkingdomviewalert";

}  // namespace SocketConst
