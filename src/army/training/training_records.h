#pragma once
// The training answers: a new training's timer, the running trainings of the start-up fetch, and the payload
// of "troopstrainedinfo". A training's `_id` is also the id of its timer.

#include <cstdint>
#include <string>
#include <vector>

#include "army/troops/troop_records.h"
#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace army {

struct TroopUnitTimerResponse {
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string troop_statistics_id;
    std::string building_id;
    std::int32_t total_troops_count = 0;
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;  // seconds
    std::int32_t state = 0;
    std::int32_t __v = 0;
};
VH_JSON_FIELDS(TroopUnitTimerResponse, Created_date, _id, user_id, troop_statistics_id, building_id, total_troops_count,
               execution_time, total_time, state, __v)

// The answer of "api/auth/addtroopsfortrain".
struct TroopTimerResponse : core::BaseJsonConvertorClass<TroopTimerResponse> {
    bool success = false;
    TroopUnitTimerResponse data;
    std::string message;
};
VH_JSON_FIELDS(TroopTimerResponse, success, data, message)

// The user building a training runs in, as the server nests it; only `plot_id` is read.
struct Userbuildingdata {
    std::string _id;
    std::int32_t state = 0;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t level = 0;
    std::string Created_date;
    std::string user_id;
    std::string building_id;
    std::string plot_id;
    std::int32_t __v = 0;
};
VH_JSON_FIELDS(Userbuildingdata, _id, state, total_time, execution_time, level, Created_date, user_id, building_id,
               plot_id, __v)

struct AllOnGoingRunningUnitTrainings {
    std::string _id;
    std::string user_id;
    std::string troop_statistics_id;
    std::string building_id;
    std::int32_t total_troops_count = 0;
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;
    std::int32_t state = 0;
    bool is_helped = false;
    std::int32_t helped_count = 0;
    std::string Created_date;
    std::int32_t __v = 0;
    Troopstatisticsdata troopstatisticsdata;
    Userbuildingdata userbuildingdata;
};
VH_JSON_FIELDS(AllOnGoingRunningUnitTrainings, _id, user_id, troop_statistics_id, building_id, total_troops_count,
               execution_time, total_time, state, is_helped, helped_count, Created_date, __v, troopstatisticsdata,
               userbuildingdata)

// The answer of "api/auth/gettroopstrainingtimmer".
struct AllOnGoingRunningTrainings : core::BaseJsonConvertorClass<AllOnGoingRunningTrainings> {
    bool success = false;
    std::string message;
    std::vector<AllOnGoingRunningUnitTrainings> data;
};
VH_JSON_FIELDS(AllOnGoingRunningTrainings, success, message, data)

// The payload of "troopstrainedinfo"; the client reads `timer_id`.
struct SocketInfoTrainedTroops {
    std::string timer_id;
    std::string troop_id;
    std::string trained_troop_id;
    std::int32_t trained_troop_count = 0;
    std::string message;
    std::string building_id;
    std::string plot_id;
};
VH_JSON_FIELDS(SocketInfoTrainedTroops, timer_id, troop_id, trained_troop_id, trained_troop_count, message, building_id,
               plot_id)

}  // namespace army
