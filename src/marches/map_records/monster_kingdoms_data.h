#pragma once
// A monster on the map, as its element carries it: which monster, its level and that level's figures.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

struct Leveldata {
    std::string _id;
    std::int32_t level = 0;
    std::int64_t xp = 0;
    std::int64_t hp = 0;
    std::int64_t dp = 0;
};
VH_JSON_FIELDS(Leveldata, _id, level, xp, hp, dp)

struct MonsterKingdomsData {
    std::string _id;
    std::string Created_date;
    std::string kingdom_view_id;  // the monster's map element: what an attack names
    std::string kingdom_id;
    std::string monster_name;  // "Angel_of_Death", "Anubis", "Fire_Monster", "Titan" or "Werewolf"
    std::int32_t level = 0;
    Leveldata leveldata;
};
VH_JSON_FIELDS(MonsterKingdomsData, _id, Created_date, kingdom_view_id, kingdom_id, monster_name, level, leveldata)

}  // namespace marches
