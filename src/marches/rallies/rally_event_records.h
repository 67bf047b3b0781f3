#pragma once
// The payloads of the rally pushes. A field the push lacks keeps its default.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

// "rallyinformation" and "rallycancelledinformation": a rally of the alliance begins or ends its countdown.
struct RallyCreatedOrDeletedInalliance {
    std::string user_id;  // the rally's owner
    std::string target_user_id;
    std::string message;
    std::string alliance_name;
    std::string alliance_id;
    std::string rally_id;
    std::int32_t rally_start_time = 0;
    std::string type;  // "RallyTimerStarted" or "RallyTimerClosed"
    std::int32_t owner_x = 0;
    std::int32_t owner_y = 0;
    std::string owner_username;
    std::string defender_username;
    std::string timer_id;
};
VH_JSON_FIELDS(RallyCreatedOrDeletedInalliance, user_id, target_user_id, message, alliance_name, alliance_id, rally_id,
               rally_start_time, type, owner_x, owner_y, owner_username, defender_username, timer_id)

// "rallyjuststarted": the joined army sets out from the owner's castle, to every member.
struct RallyMarchStartedResponse {
    std::string user_id;  // the rally's owner
    std::string member_user_id;
    std::string target_user_id;
    std::string defender_username;
    std::string message;
    std::string alliance_name;
    std::string alliance_id;
    std::string rally_id;
    std::int32_t attacker_x = 0;
    std::int32_t attacker_y = 0;
    std::int32_t defender_x = 0;
    std::int32_t defender_y = 0;
    std::int32_t march_time_for_attack = 0;
    std::int32_t total_return_time = 0;
    std::string timer_id;
    std::string attacker_hero_stat_key;
};
VH_JSON_FIELDS(RallyMarchStartedResponse, user_id, member_user_id, target_user_id, defender_username, message,
               alliance_name, alliance_id, rally_id, attacker_x, attacker_y, defender_x, defender_y,
               march_time_for_attack, total_return_time, timer_id, attacker_hero_stat_key)

// "informtomemberaftercompletetherallyattack": the battle is over; the member's troops start home.
struct RallyInfoAfterCompleteRallyAttack {
    std::int32_t return_troop = 0;  // 1: something of the member's troops lived
    std::string user_id;
    std::string rally_member_id;
    std::string target_user_id;
    std::string message;
    std::string rally_id;
    std::int32_t member_x = 0;
    std::int32_t member_y = 0;
    std::int32_t defender_x = 0;
    std::int32_t defender_y = 0;
    std::int32_t total_return_time = 0;
    std::string defender_username;
    std::string timer_id;        // the member's own march
    std::string rally_timer_id;  // the rally's march
    std::string attacker_hero_stat_key;
    std::string defender_hero_stat_key;
};
VH_JSON_FIELDS(RallyInfoAfterCompleteRallyAttack, return_troop, user_id, rally_member_id, target_user_id, message,
               rally_id, member_x, member_y, defender_x, defender_y, total_return_time, defender_username, timer_id,
               rally_timer_id, attacker_hero_stat_key, defender_hero_stat_key)

// "informtorallyownerwhenmemberjoin": to the owner, a member's troops set out for the rally or arrived.
struct RallyScheduledByOtherMemberResponseToOwner {
    std::string message;
    std::string user_id;  // the member
    std::string owner_id;
    std::string rally_id;
    std::string rally_member_id;
    std::string type;  // "JoinTimeStarted" or "JoinTimeClosed"
    std::int32_t member_x = 0;
    std::int32_t member_y = 0;
    std::int32_t owner_x = 0;
    std::int32_t owner_y = 0;
    std::int32_t total_time = 0;
    std::string member_username;
    std::string timer_id;
};
VH_JSON_FIELDS(RallyScheduledByOtherMemberResponseToOwner, message, user_id, owner_id, rally_id, rally_member_id, type,
               member_x, member_y, owner_x, owner_y, total_time, member_username, timer_id)

// "informtorallymember": the member's troops reached the owner's castle.
struct ReachedRallyBaseForMemberResponse {
    std::string message;
    std::string user_id;
    std::string rally_id;
    std::string rally_member_id;
    std::string type;
    std::int32_t total_time = 0;
    std::string owner_name;
    std::string timer_id;
};
VH_JSON_FIELDS(ReachedRallyBaseForMemberResponse, message, user_id, rally_id, rally_member_id, type, total_time,
               owner_name, timer_id)

// "informtomemberrallytroopsretured": the member's troops are home.
struct RallyInfoAfterTroopsReachedHome {
    std::string message;
    std::string user_id;
    std::string rally_member_id;
    std::string rally_id;
    std::string type;
    std::string timer_id;
};
VH_JSON_FIELDS(RallyInfoAfterTroopsReachedHome, message, user_id, rally_member_id, rally_id, type, timer_id)

}  // namespace marches
