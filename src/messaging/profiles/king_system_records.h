#pragma once
// The king ranking as the server sends it: a page of the strongest lords, with the seconds left until the ranking
// is next worked out.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace messaging {

struct TopPlayerDataUnit {
    std::string _id;
    std::string user_id;
    std::string username;
    std::string tagline;
    std::int32_t castle_level = 0;
    bool is_king = false;
    std::string alliance_tag;
    std::string avatar;  // the avatar's number, as text
    std::int64_t total_kills = 0;
    std::int64_t total_losses = 0;
    std::int64_t power = 0;
};
VH_JSON_FIELDS(TopPlayerDataUnit, _id, user_id, username, tagline, castle_level, is_king, alliance_tag, avatar,
               total_kills, total_losses, power)

struct TopPlayerData {
    bool success = false;
    std::string message;
    std::int32_t execution_time = 0;  // seconds left until the next ranking
    std::int32_t total_time = 0;
    std::vector<TopPlayerDataUnit> data;
    std::int32_t total_user = 0;
};
VH_JSON_FIELDS(TopPlayerData, success, message, execution_time, total_time, data, total_user)

}  // namespace messaging
