#pragma once
// The hero kinds of the static table, the player's hero record of "api/auth/gethero" and the hero messages.
// The player's record nests the static row of the hero's current level as one object, not a list.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace army {

// One level of a hero kind; row 0 is level 1.
struct HeroLevelSpecific {
    std::string _id;
    std::int32_t level = 0;
    std::int64_t health_power = 0;
    std::int64_t defence_power = 0;
    std::int64_t xp_required = 0;  // the hero XP that reaches this level
    std::int64_t prison_time = 0;
    std::int64_t speed = 0;
    std::int64_t attack_power = 0;
    std::int64_t troop_load = 0;
    std::int64_t gathering_speed = 0;
};
VH_JSON_FIELDS(HeroLevelSpecific, _id, level, health_power, defence_power, xp_required, prison_time, speed,
               attack_power, troop_load, gathering_speed)

// One hero kind. `stats_key` names it everywhere (scene objects, marches, reports); `_id` is what the server
// takes as "hero_stat_id" and "hero_id".
struct HeroStatsUnitData {
    std::vector<HeroLevelSpecific> level_specifics;
    std::string Created_date;
    std::string _id;
    std::string hero_name;
    std::string description;
    std::string type;
    std::string stats_key;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
};
VH_JSON_FIELDS(HeroStatsUnitData, level_specifics, Created_date, _id, hero_name, description, type, stats_key,
               (v, "__v"))

// The static hero table ("herostat.json").
struct HeroStatsData : core::BaseJsonConvertorClass<HeroStatsData> {
    std::vector<HeroStatsUnitData> data;
    static HeroStatsData& Shared();
};
VH_JSON_FIELDS(HeroStatsData, data)

namespace CharachterData {

// The static row of the hero's current level, as the hero record nests it.
struct LevelSpecifics {
    std::string _id;
    std::int32_t level = 0;
    std::int32_t health_power = 0;
    std::int32_t defence_power = 0;
    std::int32_t xp_required = 0;
    std::int32_t prison_time = 0;
    std::int32_t speed = 0;
    std::int32_t attack_power = 0;
    std::int32_t troop_load = 0;
    std::int32_t gathering_speed = 0;
};
VH_JSON_FIELDS(LevelSpecifics, _id, level, health_power, defence_power, xp_required, prison_time, speed, attack_power,
               troop_load, gathering_speed)

struct Herostatdata {
    std::string _id;
    std::string hero_name;
    std::string description;
    std::string type;
    std::string stats_key;
    LevelSpecifics level_specifics;
};
VH_JSON_FIELDS(Herostatdata, _id, hero_name, description, type, stats_key, level_specifics)

// The player's hero. Without a hero the server leaves out `herostatdata`, which then reads as empty.
struct CurrentHeroDataUnit {
    std::string _id;  // the player's hero record; marches send it as the user hero id
    std::string Created_date;
    std::string hero_stat_id;
    std::string user_id;
    std::int32_t xp = 0;
    std::int32_t level = 0;        // 1-based
    std::int32_t state = 0;        // EnumData::HeroState
    std::string custom_hero_name;  // empty until the player names the hero
    std::string custom_hero_avatar;
    Herostatdata herostatdata;
    std::vector<engine::RawJson> geardata;
};
VH_JSON_FIELDS(CurrentHeroDataUnit, _id, Created_date, hero_stat_id, user_id, xp, level, state, custom_hero_name,
               custom_hero_avatar, herostatdata, geardata)

struct CurrentHeroData : core::BaseJsonConvertorClass<CurrentHeroData> {
    bool success = false;
    std::string message;
    CurrentHeroDataUnit data;
};
VH_JSON_FIELDS(CurrentHeroData, success, message, data)

}  // namespace CharachterData

// The hero summary that march, rally, camp and gathering records and battle reports carry.
struct Herostatdata {
    std::string stats_key;
    std::string hero_name;
    std::int32_t hero_level = 0;
};
VH_JSON_FIELDS(Herostatdata, stats_key, hero_name, hero_level)

struct UserHeroDetails {
    std::int32_t level = 0;
    std::string hero_stat_id;
    Herostatdata herostatdata;
};
VH_JSON_FIELDS(UserHeroDetails, level, hero_stat_id, herostatdata)

struct Herostatdata2 {
    std::string stats_key;
};
VH_JSON_FIELDS(Herostatdata2, stats_key)

struct HerostatdataUnit {
    std::string stats_key;
};
VH_JSON_FIELDS(HerostatdataUnit, stats_key)

namespace HeroUpdateData {

struct Data {
    std::string custom_hero_name;
    std::string custom_hero_avatar;
    std::int32_t xp = 0;
    std::int32_t state = 0;
    std::string Created_date;
    std::string hero_stat_id;
    std::string user_id;
    std::int32_t level = 0;
};
VH_JSON_FIELDS(Data, custom_hero_name, custom_hero_avatar, xp, state, Created_date, hero_stat_id, user_id, level)

// The payload of "herolevelupdateinfo".
struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    std::string message;
    Data data;
};
VH_JSON_FIELDS(RootObject, message, data)

}  // namespace HeroUpdateData

namespace ChangeHeroDataResponseData {

struct Data {
    std::string custom_hero_name;
    std::string custom_hero_avatar;
    std::int32_t xp = 0;
    std::int32_t state = 0;
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string hero_stat_id;
    std::int32_t level = 0;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
};
VH_JSON_FIELDS(Data, custom_hero_name, custom_hero_avatar, xp, state, Created_date, _id, user_id, hero_stat_id, level,
               (v, "__v"))

// The answer of "api/auth/changeheroname".
struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    bool success = false;
    std::string message;
    Data data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace ChangeHeroDataResponseData

// What a rename tells the hero view: the new name.
struct HeroViewScreenData {
    std::string heroName;
};

}  // namespace army
