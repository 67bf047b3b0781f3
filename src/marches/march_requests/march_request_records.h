#pragma once
// The bodies of the six marches that the set-out screen sends, as JSON with the keys in this order, and the troop
// row of a running march as the server sends it back. A text left unset goes as an empty text: a march without
// the hero sends empty `user_hero_id` and `hero_stat_key`.
//
// In every troop row `troop_statistics_id` is the troop kind's catalogue id, `troop_trained_id` the id of the
// player's trained-troop record of that kind, and the count the number chosen. The castle attack's row names its
// count `troops_count`; every other row `troop_count`, as the server spells them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace marches {

// A troop row of the castle attack.
struct AttackResource {
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::int32_t troops_count = 0;
};
VH_JSON_FIELDS(AttackResource, troop_statistics_id, troop_trained_id, troops_count)

// An attack on another player's castle.
struct RootAttack {
    std::string other_user_id;
    std::string user_hero_id;
    std::string hero_stat_key;
    std::vector<AttackResource> attackresources;
};
VH_JSON_FIELDS(RootAttack, other_user_id, user_hero_id, hero_stat_key, attackresources)

// A troop row of a rally, a rally joined and a monster attack.
struct GenericAttackResource {
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::int32_t troop_count = 0;
};
VH_JSON_FIELDS(GenericAttackResource, troop_statistics_id, troop_trained_id, troop_count)

// A rally the player starts against another player; it marches `rally_start_time` seconds after it is scheduled.
struct RallyAttack {
    std::string user_hero_id;
    std::string hero_stat_key;
    std::int32_t rally_start_time = 0;
    std::string other_user_id;
    std::string alliance_id;
    std::string alliance_name;
    std::string other_username;
    std::int32_t owner_x = 0;  // the rally owner's cell: the player's castle
    std::int32_t owner_y = 0;
    std::vector<GenericAttackResource> users_troops_data;
};
VH_JSON_FIELDS(RallyAttack, user_hero_id, hero_stat_key, rally_start_time, other_user_id, alliance_id, alliance_name,
               other_username, owner_x, owner_y, users_troops_data)

// Troops sent to an alliance member's rally.
struct JoinRallyAttack {
    std::string rally_id;
    std::vector<GenericAttackResource> users_troops_data;
};
VH_JSON_FIELDS(JoinRallyAttack, rally_id, users_troops_data)

// A troop row of an encampment.
struct EncampmentTroopsData {
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::int32_t troop_count = 0;
};
VH_JSON_FIELDS(EncampmentTroopsData, troop_statistics_id, troop_trained_id, troop_count)

// Troops sent to take and hold an encampment.
struct EncampmentData {
    std::string user_hero_id;
    std::string hero_stat_key;
    std::int32_t x_axis = 0;  // the encampment's cell
    std::int32_t y_axis = 0;
    std::string kingdom_id;
    std::string kingdom_view_id;  // the encampment's map element
    std::vector<EncampmentTroopsData> troops_data;
};
VH_JSON_FIELDS(EncampmentData, user_hero_id, hero_stat_key, x_axis, y_axis, kingdom_id, kingdom_view_id, troops_data)

// An attack on a monster.
struct MonsterAttack {
    std::string kingdom_view_id;  // the monster's map element
    std::int32_t level = 0;       // the monster's level
    std::string user_hero_id;
    std::string hero_stat_key;
    std::vector<GenericAttackResource> troops_data;
};
VH_JSON_FIELDS(MonsterAttack, kingdom_view_id, level, user_hero_id, hero_stat_key, troops_data)

// A troop row of a gathering march.
struct ResourceTileScheduleTroopsData {
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::int32_t troop_count = 0;
};
VH_JSON_FIELDS(ResourceTileScheduleTroopsData, troop_statistics_id, troop_trained_id, troop_count)

// Troops sent to gather on a resource tile.
struct ResourceTileScheduleData {
    std::string user_hero_id;
    std::string hero_stat_key;
    std::string kingdom_view_id;  // the tile's map element
    std::vector<ResourceTileScheduleTroopsData> troops_data;
};
VH_JSON_FIELDS(ResourceTileScheduleData, user_hero_id, hero_stat_key, kingdom_view_id, troops_data)

// A troop row of a running march, as replies, restores and pushes carry it.
struct UsersMarchingTroopData {
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::int32_t troop_count = 0;
};
VH_JSON_FIELDS(UsersMarchingTroopData, troop_statistics_id, troop_trained_id, troop_count)

}  // namespace marches
