#pragma once
// The replies of the requests that send troops to a resource tile or an encampment and bring them back (a
// monster attack answers as a castle attack does). A reply without `data`, or with null in it, reads as a reply whose
// times are 0, which the request takes for a refusal.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace marches {

// The gathering march inside a tile reply.
struct ResourceTileScheduleResponseDataUnit {
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;
    std::int32_t gathering_time = 0;
    std::int32_t gathering_execution_time = 0;
    std::int32_t gathered_resources = 0;
    std::string _id;
    std::string user_id;
    std::string kingdom_view_id;
    std::string other_kingdom_view_id;
    std::int32_t state = 0;
    engine::RawJson Created_date;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
};
VH_JSON_FIELDS(ResourceTileScheduleResponseDataUnit, execution_time, total_time, gathering_time,
               gathering_execution_time, gathered_resources, _id, user_id, kingdom_view_id, other_kingdom_view_id,
               state, Created_date, (v, "__v"))

struct ResourceTileScheduleResponseData {
    bool success = false;
    std::string message;
    ResourceTileScheduleResponseDataUnit data;
};
VH_JSON_FIELDS(ResourceTileScheduleResponseData, success, message, data)

// The withdrawal's answer, and the payload of every stage push of a gathering march: `type` names the stage.
struct ResourceTileScheduleAutoResponseData {
    bool success = false;
    std::string message;
    std::string user_id;
    std::string timer_id;
    std::string user_resourcetile_id;
    std::string kingdom_view_id;  // the tile's map element
    std::string type;
    std::int32_t total_time = 0;
    std::int32_t gathering_time = 0;
    std::int32_t tile_x = 0;
    std::int32_t tile_y = 0;
    std::string resource_tile_name;
    std::string attacker_hero_stat_key;
    std::int32_t total_gathered_resources = 0;
};
VH_JSON_FIELDS(ResourceTileScheduleAutoResponseData, success, message, user_id, timer_id, user_resourcetile_id,
               kingdom_view_id, type, total_time, gathering_time, tile_x, tile_y, resource_tile_name,
               attacker_hero_stat_key, total_gathered_resources)

struct EncampmentScheduleResponseData {
    std::string _id;
    std::string hero_stat_key;
};
VH_JSON_FIELDS(EncampmentScheduleResponseData, _id, hero_stat_key)

// The reply of an encampment; its time stands at the top.
struct EncampmentScheduleResponse {
    bool success = false;
    std::string message;
    std::int32_t total_time = 0;
    EncampmentScheduleResponseData data;
};
VH_JSON_FIELDS(EncampmentScheduleResponse, success, message, total_time, data)

// The hero of a march, as the encampment and the running-march lists name it.
struct SiteHeroStatData {
    std::string stats_key;
};
VH_JSON_FIELDS(SiteHeroStatData, stats_key)

struct SiteHeroDetails {
    std::string _id;
    std::string hero_stat_id;
    SiteHeroStatData herostatdata;
};
VH_JSON_FIELDS(SiteHeroDetails, _id, hero_stat_id, herostatdata)

// An encampment's map element.
struct EncampmentTileDetails {
    std::string _id;
    engine::RawJson status;
    engine::RawJson Created_date;
    std::string element_id;
    std::int32_t min_x = 0;
    std::int32_t min_y = 0;
    std::int32_t max_x = 0;
    std::int32_t max_y = 0;
    std::int32_t center_x = 0;
    std::int32_t center_y = 0;
    std::string kingdom_id;
    std::int32_t v = 0;  // "__v"
};
VH_JSON_FIELDS(EncampmentTileDetails, _id, status, Created_date, element_id, min_x, min_y, max_x, max_y, center_x,
               center_y, kingdom_id, (v, "__v"))

// One troop row an encampment holds.
struct EncampmentTroopDetail {
    std::string _id;
    std::int32_t troop_count = 0;
    engine::RawJson Created_date;
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::string encampment_id;
    std::int32_t v = 0;  // "__v"
};
VH_JSON_FIELDS(EncampmentTroopDetail, _id, troop_count, Created_date, troop_statistics_id, troop_trained_id,
               encampment_id, (v, "__v"))

// The reply of a call-back from an encampment.
namespace EncampmentData1::EncampmentResponse {

struct Data {
    std::string _id;
    std::int32_t execution_time = 0;
    std::string user_hero_id;
    std::int32_t total_time = 0;
    engine::RawJson Created_date;
    std::string user_id;
    std::int32_t state = 0;
    std::string kingdom_view_id;
    SiteHeroDetails userherodetails;
    std::string other_kingdom_view_id;
    EncampmentTileDetails encampmenttiledetails;
    std::vector<EncampmentTroopDetail> encampmenttroopdetails;
};
VH_JSON_FIELDS(Data, _id, execution_time, user_hero_id, total_time, Created_date, user_id, state, kingdom_view_id,
               userherodetails, other_kingdom_view_id, encampmenttiledetails, encampmenttroopdetails)

struct RootObject {
    bool success = false;
    std::string message;
    Data data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace EncampmentData1::EncampmentResponse

}  // namespace marches
