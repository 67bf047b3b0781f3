#pragma once
// The three report lists as the server sends them: battles and hunts, scouting reports and gathering reports.
// Only the fields the client reads or that tell a report apart are declared; the reader skips the rest.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace messaging {

struct CellXy {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
VH_JSON_FIELDS(CellXy, x, y)

// One troop line of a side of a battle.
struct CasualityData {
    std::int64_t troop_count = 0;  // troops that took part
    std::int32_t alive_troop_count = 0;
    std::int64_t die_troop_count = 0;
    std::int64_t hospitalised_count = 0;
    std::string _id;
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::string monsterName;
};
VH_JSON_FIELDS(CasualityData, troop_count, alive_troop_count, die_troop_count, hospitalised_count, _id,
               troop_statistics_id, troop_trained_id, monsterName)

// What the attacker carried off. The spelling of the key that holds it is the server's.
struct RssGrapped {
    std::int64_t stone = 0, wood = 0, ore = 0, food = 0, silver = 0;
};
VH_JSON_FIELDS(RssGrapped, stone, wood, ore, food, silver)

struct MonsterRecords {
    std::string monster_name;
};
VH_JSON_FIELDS(MonsterRecords, monster_name)

struct AllAttackReportDataUnitDeux {
    std::string _id;
    std::string winner;       // "Attacker" or "Defender"; anything else is no result
    std::string attack_type;  // "MonsterAttack" for a hunt
    CellXy attacker_xy;
    CellXy defender_xy;
    std::vector<CasualityData> attacker_casualty;
    std::vector<CasualityData> defender_casualty;
    std::string Created_date;
    std::string attacker_username;
    std::string attacker_alliance_tag;
    std::string defender_username;
    std::string defender_alliance_tag;
    RssGrapped rss_grapped;
    MonsterRecords monster_records;
    std::string attacker_id;
    std::string defender_id;
};
VH_JSON_FIELDS(AllAttackReportDataUnitDeux, _id, winner, attack_type, attacker_xy, defender_xy, attacker_casualty,
               defender_casualty, Created_date, attacker_username, attacker_alliance_tag, defender_username,
               defender_alliance_tag, rss_grapped, monster_records, attacker_id, defender_id)

struct AllAttackReportDataDeux {
    bool success = false;
    std::string message;
    std::vector<AllAttackReportDataUnitDeux> data;
    std::int32_t totalattacking = 0;
};
VH_JSON_FIELDS(AllAttackReportDataDeux, success, message, data, totalattacking)

struct HeroLevelSpecifics {
    std::int32_t level = 0;
};
VH_JSON_FIELDS(HeroLevelSpecifics, level)

struct Defenderherostatdata {
    std::string _id;
    std::string hero_name;
    std::string stats_key;
    HeroLevelSpecifics level_specifics;
};
VH_JSON_FIELDS(Defenderherostatdata, _id, hero_name, stats_key, level_specifics)

struct Scoutingresources {
    std::int64_t stone = 0, wood = 0, ore = 0, food = 0, silver = 0, gold = 0;
};
VH_JSON_FIELDS(Scoutingresources, stone, wood, ore, food, silver, gold)

struct Scoutingbuilding {
    std::string _id;
    std::int32_t level = 0;
    std::string building_id;  // a building kind's name
    std::string plot_id;
};
VH_JSON_FIELDS(Scoutingbuilding, _id, level, building_id, plot_id)

struct Scoutingtroop {
    std::string _id;
    std::int64_t total_trained_troops_count = 0;
    std::string troop_statistics_id;
};
VH_JSON_FIELDS(Scoutingtroop, _id, total_trained_troops_count, troop_statistics_id)

struct ScoutingReportData {
    std::string _id;
    std::string Created_date;
    std::string other_username;
    std::int32_t defender_xcoordinate = 0;
    std::int32_t defender_ycoordinate = 0;
    std::optional<Defenderherostatdata> defenderherostatdata;
    Scoutingresources scoutingresources;
    std::vector<Scoutingbuilding> scoutingbuildings;
    std::vector<Scoutingtroop> scoutingtroops;
    std::string user_id;
    std::string other_user_id;
};
VH_JSON_FIELDS(ScoutingReportData, _id, Created_date, other_username, defender_xcoordinate, defender_ycoordinate,
               defenderherostatdata, scoutingresources, scoutingbuildings, scoutingtroops, user_id, other_user_id)

struct AllScoutingReportData {
    bool success = false;
    std::string message;
    std::vector<ScoutingReportData> data;
    std::int32_t totalscouting = 0;
};
VH_JSON_FIELDS(AllScoutingReportData, success, message, data, totalscouting)

struct AllGatheredResourcesDataUnit {
    std::string _id;
    std::int64_t gathered_resources = 0;
    std::string resource_tile_name;  // "wood", "stone", "ore", "food", "gold" or "silver"
    std::string Created_date;
    std::string user_id;
};
VH_JSON_FIELDS(AllGatheredResourcesDataUnit, _id, gathered_resources, resource_tile_name, Created_date, user_id)

struct AllGatheredResourcesData {
    bool success = false;
    std::string message;
    std::vector<AllGatheredResourcesDataUnit> data;
    std::int32_t total_reports = 0;
};
VH_JSON_FIELDS(AllGatheredResourcesData, success, message, data, total_reports)

}  // namespace messaging
