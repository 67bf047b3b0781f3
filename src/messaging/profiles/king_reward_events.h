#pragma once
// The reward the server pushes to the player who holds the king title: each item is granted and listed in the
// reward popup.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fields.h"

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace SocketConst {
inline constexpr std::string_view KING_REWARD = "sendkingreward";
}  // namespace SocketConst

namespace messaging {

struct Rewarddata {
    std::string shop_id;
    std::int32_t quantity = 0;  // the item's own amount, shown; one unit is granted whatever it says
};
VH_JSON_FIELDS(Rewarddata, shop_id, quantity)

struct KingTitleRewardResponce {
    std::string user_id;
    std::string message;
    std::vector<Rewarddata> rewarddata;
};
VH_JSON_FIELDS(KingTitleRewardResponce, user_id, message, rewarddata)

struct KingRewardEvents {
    static void RewardForKingTitle(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace messaging
