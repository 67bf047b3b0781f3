#pragma once
// The two VIP pushes: the level and points changed, and VIP ran out.

#include <string_view>

#include "engine/net/socketio_event.h"

namespace SocketConst {
inline constexpr std::string_view VIP_Update = "vipupdate";
inline constexpr std::string_view VIP_Expired = "informvipstatus";
}  // namespace SocketConst

namespace core {
class VHSocketManager;
}

namespace progression {

class VipEvents {
public:
    VipEvents() = delete;
    static void OnVipUpdate(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void VipExpired(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace progression
