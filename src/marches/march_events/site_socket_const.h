#pragma once
// The pushes of monster hunts, encampments, gathering marches and the alliance's donations.

#include <string_view>

namespace SocketConst {

inline constexpr std::string_view ACTION_MONSTER_ATTACKEROVER = "informtouserformonsterattack";
inline constexpr std::string_view MONSTER_KILL_REWARD = "monstergiftreward";
inline constexpr std::string_view ACTION_ENCAMPMENT_CAPTURE_OVER = "informtoownerofencampment";
inline constexpr std::string_view RESOURCE_TILE_RESPONSE = "informtouserforresourcetile";
inline constexpr std::string_view ACTION_RECEIVE_AFTER_RESOURCE_DONATION_COMPLETE = "afterresourcedonatedcompletely";
inline constexpr std::string_view ACTION_RECEIVE_AFTER_TROOP_DONATION_COMPLETE = "informfortroopdonation";

}  // namespace SocketConst
