#pragma once
// The static gear table, the player's owned gear and running forges, and the forge, equip and break answers.
// One row of the table is one gear type in one category, with its own levels; an owned gear's `stat_key` is the
// row's `type`.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace army {

// One level of a gear row; row 0 is level 1. Boosts are percent.
struct HeroGearLevelSpecific {
    std::int32_t construction_boost = 0;
    std::int32_t research_boost = 0;
    std::int32_t training_boost = 0;
    std::int32_t attack_boost = 0;
    std::int32_t defence_boost = 0;
    std::int32_t monster_attack_boost = 0;
    std::string _id;
    std::int32_t level = 0;
    std::int32_t required_hero_level = 0;
    std::int32_t total_forge_time = 0;  // seconds
    std::int64_t silver = 0;
    std::int64_t ore = 0;
    std::int64_t gold = 0;
    std::string stats_key;
    std::int64_t xp = 0;
    std::int64_t power = 0;
};
VH_JSON_FIELDS(HeroGearLevelSpecific, construction_boost, research_boost, training_boost, attack_boost, defence_boost,
               monster_attack_boost, _id, level, required_hero_level, total_forge_time, silver, ore, gold, stats_key,
               xp, power)

struct HeroGearDataUnit {
    std::string _id;  // sent as "gear_id"
    std::string gear;
    std::string category;     // an EnumData::GearCategory name
    std::string description;  // the owned gear's name
    std::string type;         // the gear type: a cabinet slot's type, an owned gear's `stat_key`
    std::vector<HeroGearLevelSpecific> level_specifics;
};
VH_JSON_FIELDS(HeroGearDataUnit, _id, gear, category, description, type, level_specifics)

// The static gear table ("gearstat.json").
struct HeroGearStats : core::BaseJsonConvertorClass<HeroGearStats> {
    std::vector<HeroGearDataUnit> data;
    static HeroGearStats& Shared();
};
VH_JSON_FIELDS(HeroGearStats, data)

namespace UserForgedGearsData {

// An owned gear, or a running forge (whose `_id` is also its timer's id).
struct Datum {
    std::string _id;  // sent as "hero_gear_id"
    std::int32_t state = 0;
    std::int64_t total_time = 0;
    std::int64_t execution_time = 0;
    std::string user_id;
    std::string Created_date;
    bool is_helped = false;  // alliance help already asked
    std::int32_t helped_count = 0;
    std::string hero_id;
    std::string gear_id;          // the gear row's `_id`
    std::int32_t gear_level = 0;  // 1-based
    std::string stat_key;         // the gear type
    std::int32_t status = 0;      // 0 free, 1 equipped
    std::string plot_id;
};
VH_JSON_FIELDS(Datum, _id, state, total_time, execution_time, user_id, Created_date, is_helped, helped_count, hero_id,
               gear_id, gear_level, stat_key, status, plot_id)

// The answer of "api/auth/getuserforgedgears" and of "api/auth/getallrunningforgingequipments".
struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    bool success = false;
    std::string message;
    std::vector<Datum> data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace UserForgedGearsData

namespace ForgeResponseData {

struct Data {
    std::int32_t state = 0;
    std::int64_t total_time = 0;
    std::int64_t execution_time = 0;
    std::string Created_date;
    std::string _id;  // the forge, and its timer
    std::string user_id;
    std::string hero_id;
    std::string gear_id;
    std::int32_t gear_level = 0;
};
VH_JSON_FIELDS(Data, state, total_time, execution_time, Created_date, _id, user_id, hero_id, gear_id, gear_level)

// The answer of "api/auth/forgeequipment".
struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    bool success = false;
    std::string message;
    Data data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace ForgeResponseData

namespace ForgedElementResponse {

// The payload of "afterforgecompleted": the new gear.
struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    std::string plot_id;
    std::string timer_id;
    UserForgedGearsData::Datum geardata;
    std::string message;
};
VH_JSON_FIELDS(RootObject, plot_id, timer_id, geardata, message)

}  // namespace ForgedElementResponse

namespace EquipResponse {

// The answer of "api/auth/equipgear".
struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(RootObject, success, message)

}  // namespace EquipResponse

namespace BreakGearResponse {

struct Data {
    std::string shop_id;
    std::string reward_type;  // "Shop", "Vip", ...
    std::int32_t quantity = 0;
};
VH_JSON_FIELDS(Data, shop_id, reward_type, quantity)

// The answer of "api/auth/breakgear".
struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    bool success = false;
    std::string message;
    Data data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace BreakGearResponse

// A gear type's icons: in the forge screens and on pack reward rows.
struct ForgingIconsData {
    std::string sprite;
    std::string gearIconForIAP;
    std::string type;
};

}  // namespace army
