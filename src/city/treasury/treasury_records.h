#pragma once
// The treasury's answers: the running or waiting deposit of the fetch, the deposit's own answer, and the
// collection's. A deposit's `_id` is also the id of its timer.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace city {

// The treasury building a deposit belongs to, as the fetch nests it.
struct TreasuryBuildingdata {
    std::string _id;
    std::int32_t state = 0;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t level = 0;
    std::string Created_date;
    std::string user_id;
    std::string building_id;
    std::string plot_id;
};
VH_JSON_FIELDS(TreasuryBuildingdata, _id, state, total_time, execution_time, level, Created_date, user_id, building_id,
               plot_id)

struct TreasuryDataUnit {
    std::string _id;
    std::string Created_date;
    std::string user_id;
    std::int32_t state = 0;  // 1 while the deposit runs; anything else: ready to collect
    std::int32_t execution_time = 0;
    std::string building_id;
    std::int32_t total_time = 0;
    std::int64_t amount = 0;
    std::int64_t increased_amount = 0;
    std::int64_t updated_amount = 0;  // the gold a collection pays
    TreasuryBuildingdata buildingdata;
};
VH_JSON_FIELDS(TreasuryDataUnit, _id, Created_date, user_id, state, execution_time, building_id, total_time, amount,
               increased_amount, updated_amount, buildingdata)

struct TreasuryData : core::BaseJsonConvertorClass<TreasuryData> {
    bool success = false;
    std::string message;
    std::vector<TreasuryDataUnit> data;
};
VH_JSON_FIELDS(TreasuryData, success, message, data)

struct TreasuryTimerUnitResponse {
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::int32_t state = 0;
    std::int32_t execution_time = 0;
    std::string building_id;
    std::int32_t total_time = 0;
    std::int64_t amount = 0;
    std::int64_t increased_amount = 0;
    std::int64_t updated_amount = 0;
};
VH_JSON_FIELDS(TreasuryTimerUnitResponse, Created_date, _id, user_id, state, execution_time, building_id, total_time,
               amount, increased_amount, updated_amount)

struct TreasuryTimerResponse : core::BaseJsonConvertorClass<TreasuryTimerResponse> {
    bool success = false;
    std::string message;
    TreasuryTimerUnitResponse data;
};
VH_JSON_FIELDS(TreasuryTimerResponse, success, message, data)

struct CollectedGoldResponseUnit {
    std::string _id;
    std::string user_id;
    std::string building_id;
    std::int32_t execution_time = 0;
    std::string total_time;  // declared as text; the server sends a number, which reads as its digits
    std::int32_t state = 0;
    std::int64_t amount = 0;
    std::int64_t increased_amount = 0;
    std::int64_t updated_amount = 0;
    std::string Created_date;
};
VH_JSON_FIELDS(CollectedGoldResponseUnit, _id, user_id, building_id, execution_time, total_time, state, amount,
               increased_amount, updated_amount, Created_date)

struct CollectedGoldResponse : core::BaseJsonConvertorClass<CollectedGoldResponse> {
    bool success = false;
    std::string message;
    CollectedGoldResponseUnit data;
};
VH_JSON_FIELDS(CollectedGoldResponse, success, message, data)

// The payload of "aftercompletedtreasury".
struct SocketInfoForGoldUpdateComplete {
    std::string timer_id;
    std::int64_t treasury_gold = 0;
};
VH_JSON_FIELDS(SocketInfoForGoldUpdateComplete, timer_id, treasury_gold)

}  // namespace city
