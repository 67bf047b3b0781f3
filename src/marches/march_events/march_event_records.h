#pragma once
// The payloads of the battle and scouting pushes. A field the push lacks keeps its default.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"
#include "marches/march_requests/march_request_records.h"

namespace marches {

// "informtodefenderonattack": an attack or a rally is on its way to the player's castle.
struct DefenderAttackData {
    std::string message;
    std::string timer_id;
    std::int32_t attack_in_time = 0;  // seconds until it arrives
    std::string user_attack_id;
    std::int32_t return_time = 0;
    std::int32_t attacker_x = 0;
    std::int32_t attacker_y = 0;
    std::int32_t defender_x = 0;
    std::int32_t defender_y = 0;
    std::string attacker_username;
    std::string defender_username;
    std::string type;  // "SoloAttack" or "RallyAttack"
    std::string other_user_hero_id;
    std::string attacker_hero_stat_key;
    std::int32_t attacker_hero_level = 0;
    std::string attacker_hero_name;
    std::string alliance_name;  // the attacker's
    std::string alliance_tag;
    std::vector<UsersMarchingTroopData> attacker_troops_data;
};
VH_JSON_FIELDS(DefenderAttackData, message, timer_id, attack_in_time, user_attack_id, return_time, attacker_x,
               attacker_y, defender_x, defender_y, attacker_username, defender_username, type, other_user_hero_id,
               attacker_hero_stat_key, attacker_hero_level, attacker_hero_name, alliance_name, alliance_tag,
               attacker_troops_data)

// One rally member in a battle's push.
struct MemberData {
    std::int32_t return_troop = 0;
    std::int32_t member_x = 0;
    std::int32_t member_y = 0;
    std::string timer_id;
    std::int32_t total_return_time = 0;
    std::string member_username;
    std::string defender_hero_stat_key;
};
VH_JSON_FIELDS(MemberData, return_troop, member_x, member_y, timer_id, total_return_time, member_username,
               defender_hero_stat_key)

// The four battle pushes: the result at the target, and the troops home.
struct AttackerTimerResponse {
    std::string message;  // shown to the player
    std::string type;     // "SoloAttack" or "RallyAttack"
    std::string winner;   // a WarResult name
    std::string timer_id;
    std::int32_t total_time = 0;
    std::int32_t return_time = 0;  // seconds of the way home
    std::int32_t attacker_x = 0;
    std::int32_t attacker_y = 0;
    std::int32_t defender_x = 0;
    std::int32_t defender_y = 0;
    std::string attacker_username;
    std::string defender_username;
    std::int32_t return_troop = 0;  // 1: the attacking troops come back
    std::string attacker_hero_stat_key;
    std::string defender_hero_stat_key;
    std::vector<MemberData> member_data;
};
VH_JSON_FIELDS(AttackerTimerResponse, message, type, winner, timer_id, total_time, return_time, attacker_x, attacker_y,
               defender_x, defender_y, attacker_username, defender_username, return_troop, attacker_hero_stat_key,
               defender_hero_stat_key, member_data)

// "informtoscoutinguser": a stage of a scouting, to both players; the ids are user ids.
struct ScoutTimerResponse {
    std::string message;
    std::string main_id;
    std::string timer_id;
    std::string attacker_username;
    std::string defender_username;
    std::string attacker_id;
    std::string defender_id;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t attacker_x = 0;
    std::int32_t attacker_y = 0;
    std::int32_t defender_x = 0;
    std::int32_t defender_y = 0;
    std::string type;           // "JustStartedScounting", "ScountingCompleted" or "ScouterTroopReturned"
    std::string alliance_name;  // the scout's
    std::string alliance_tag;
};
VH_JSON_FIELDS(ScoutTimerResponse, message, main_id, timer_id, attacker_username, defender_username, attacker_id,
               defender_id, total_time, execution_time, attacker_x, attacker_y, defender_x, defender_y, type,
               alliance_name, alliance_tag)

}  // namespace marches
