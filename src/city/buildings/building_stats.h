#pragma once
// The static building table as the server's "buildingstats.json" holds it: one entry per building kind, one
// level entry per level in level order. The number of level entries is the building's highest level.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace city {

// An effect parameter of a level. Features read them by position (`EnumData::StrongholdFunctions` and the like).
struct ModifyingParam {
    std::string _id;
    std::string key;
    std::int32_t value = 0;
    std::string unit;
    std::string description;
};
VH_JSON_FIELDS(ModifyingParam, _id, key, value, unit, description)

// Another building that must stand at a level.
struct BuildingRequirements {
    std::int32_t building_level = 0;
    std::string _id;
    std::string building_name;
};
VH_JSON_FIELDS(BuildingRequirements, building_level, _id, building_name)

// A stock other than the five resources: "legendary_banners", "prison_keys" or "bloody_skulls".
struct OtherRequirements {
    std::int32_t value = 0;
    std::string _id;
    std::string key;
};
VH_JSON_FIELDS(OtherRequirements, value, _id, key)

struct BuildingLevelSpecific {
    std::int32_t level = 0;
    std::int32_t time = 0;       // construction seconds
    std::int32_t free_time = 0;  // this much left or less: the construction may be finished free
    std::int64_t gold = 0;       // the price of an instant construction
    std::int64_t food = 0;
    std::int64_t wood = 0;
    std::int64_t stone = 0;
    std::int64_t ore = 0;
    std::int64_t silver = 0;
    std::string building_required;
    std::int32_t xp = 0;
    std::int32_t power = 0;
    std::vector<ModifyingParam> modifying_params;
    std::vector<BuildingRequirements> building_requirements;
    std::vector<OtherRequirements> other_requirements;
};
VH_JSON_FIELDS(BuildingLevelSpecific, level, time, free_time, gold, food, wood, stone, ore, silver, building_required,
               xp, power, modifying_params, building_requirements, other_requirements)

struct BuildingDefaultUnitData {
    std::string building_name;  // an EnumData::Buildings name
    std::string description;
    std::string tip_description;
    std::string occurance;  // "Single" or "Multiple"
    std::string building_type;
    std::vector<BuildingLevelSpecific> level_specifics;
};
VH_JSON_FIELDS(BuildingDefaultUnitData, building_name, description, tip_description, occurance, building_type,
               level_specifics)

struct BuildingDefaultData {
    std::vector<BuildingDefaultUnitData> data;
};
VH_JSON_FIELDS(BuildingDefaultData, data)

// The table the loading phase reads, kept for the whole run.
BuildingDefaultData& AllBuildingStatsData();

}  // namespace city
