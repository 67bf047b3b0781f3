#pragma once
// The replies of the march requests. A reply without `data`, or with null in it, reads as a reply whose times are
// 0, which the request takes for a refusal.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

// The march record inside an attack reply; `Created_date` comes as text or as a number.
struct AttackResponseUnitMessage {
    std::string _id;
    std::int32_t execution_time = 0;
    std::int32_t return_time = 0;
    engine::RawJson Created_date;
    std::string attacker_id;
    std::string defender_id;
    std::string kingdom_view_id;
    std::int32_t total_time = 0;
    std::int32_t total_return_time = 0;
    std::int32_t state = 0;
};
VH_JSON_FIELDS(AttackResponseUnitMessage, _id, execution_time, return_time, Created_date, attacker_id, defender_id,
               kingdom_view_id, total_time, total_return_time, state)

// The reply of a castle attack and of a monster attack.
struct AttackResponseMessage {
    bool success = false;
    std::string message;
    std::int32_t total_time = 0;
    std::int32_t attacker_x = 0;
    std::int32_t attacker_y = 0;
    std::int32_t defender_x = 0;
    std::int32_t defender_y = 0;
    std::string attacker_hero_stat_key;
    AttackResponseUnitMessage data;
};
VH_JSON_FIELDS(AttackResponseMessage, success, message, total_time, attacker_x, attacker_y, defender_x, defender_y,
               attacker_hero_stat_key, data)

// The scouting march inside a scouting reply.
struct ScoutingUserDataUnit {
    std::int32_t execution_time = 0;
    std::int32_t return_time = 0;
    std::string _id;
    std::string user_id;
    std::string other_user_id;
    std::string kingdom_view_id;
    std::string other_kingdom_view_id;
    std::int32_t total_time = 0;
    std::int32_t total_return_time = 0;
    std::int32_t state = 0;
    engine::RawJson Created_date;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
};
VH_JSON_FIELDS(ScoutingUserDataUnit, execution_time, return_time, _id, user_id, other_user_id, kingdom_view_id,
               other_kingdom_view_id, total_time, total_return_time, state, Created_date, (v, "__v"))

// The reply of a scouting.
struct ScoutingUserData {
    bool success = false;
    std::string message;
    ScoutingUserDataUnit data;
    std::int32_t attacker_x = 0;
    std::int32_t attacker_y = 0;
    std::int32_t defender_x = 0;
    std::int32_t defender_y = 0;
};
VH_JSON_FIELDS(ScoutingUserData, success, message, data, attacker_x, attacker_y, defender_x, defender_y)

}  // namespace marches
