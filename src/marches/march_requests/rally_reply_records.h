#pragma once
// The replies of the two rally requests. A reply without `data` reads as one whose time is 0, a refusal.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

struct ScheduleRallyResponseData {
    std::int32_t rally_start_time = 0;  // the countdown to the rally's start, and the reply's time
    std::int32_t march_time_for_attack = 0;
    std::int32_t state = 0;
    std::string _id;  // the rally's id, which its timers keep from the countdown to the march
    std::string user_id;
    std::string other_user_id;
    std::string alliance_id;
};
VH_JSON_FIELDS(ScheduleRallyResponseData, rally_start_time, march_time_for_attack, state, _id, user_id, other_user_id,
               alliance_id)

struct ScheduleRallyResponse {
    bool success = false;
    std::string message;
    ScheduleRallyResponseData data;
};
VH_JSON_FIELDS(ScheduleRallyResponse, success, message, data)

// The member's march to the owner's castle; `state` comes as text.
struct JoinRallyResponseData {
    std::string _id;  // the member's own march
    std::string user_id;
    std::string rally_id;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::string member_type;
    std::string state;
};
VH_JSON_FIELDS(JoinRallyResponseData, _id, user_id, rally_id, total_time, execution_time, member_type, state)

struct JoinRallyResponse {
    bool success = false;
    std::string message;
    JoinRallyResponseData data;
    std::int32_t attacker_x = 0;
    std::int32_t attacker_y = 0;
    std::int32_t owner_x = 0;
    std::int32_t owner_y = 0;
    std::int32_t defender_x = 0;
    std::int32_t defender_y = 0;
    std::string owner_username;
};
VH_JSON_FIELDS(JoinRallyResponse, success, message, data, attacker_x, attacker_y, owner_x, owner_y, defender_x,
               defender_y, owner_username)

}  // namespace marches
