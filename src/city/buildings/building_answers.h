#pragma once
// The server's answers and pushes about the player's buildings. The user-building record is the server's record
// of one building on one plot; its `_id` is also the id of the building's construction timer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace city {

// One building of the start-up fetch.
struct AllBuildingPlotUnit {
    std::int32_t state = 0;  // 1 while a construction runs
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    bool is_helped = false;  // alliance help has been asked for the running construction
    std::int32_t level = 0;  // the completed level
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string building_id;  // the building's name
    std::string plot_id;
    bool troop_exist = false;  // a Hospital holds wounded troops
    std::int32_t helped_count = 0;
};
VH_JSON_FIELDS(AllBuildingPlotUnit, state, total_time, execution_time, is_helped, level, Created_date, _id, user_id,
               building_id, plot_id, troop_exist, helped_count)

struct AllBuildingPlotData : core::BaseJsonConvertorClass<AllBuildingPlotData> {
    bool success = false;
    std::string message;
    std::vector<AllBuildingPlotUnit> data;
};
VH_JSON_FIELDS(AllBuildingPlotData, success, message, data)

// The user-building record as the build, free-finish and other answers carry it.
struct BuildingPlacedResponseUnitData {
    std::int32_t state = 0;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t level = 0;  // the level the plot shows from now on
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string building_id;
    std::string plot_id;
};
VH_JSON_FIELDS(BuildingPlacedResponseUnitData, state, total_time, execution_time, level, Created_date, _id, user_id,
               building_id, plot_id)

struct BuildingPlacedResponseData : core::BaseJsonConvertorClass<BuildingPlacedResponseData> {
    bool success = false;
    std::string message;
    std::int32_t state = 0;
    BuildingPlacedResponseUnitData data;
};
VH_JSON_FIELDS(BuildingPlacedResponseData, success, message, state, data)

namespace FreeTimeData {
using Data = BuildingPlacedResponseUnitData;
struct RootObject : core::BaseJsonConvertorClass<RootObject> {
    bool success = false;
    std::string message;
    Data data;
};
VH_JSON_FIELDS(RootObject, success, message, data)
}  // namespace FreeTimeData

struct BuildingDeconstruct : core::BaseJsonConvertorClass<BuildingDeconstruct> {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(BuildingDeconstruct, success, message)

// "afterbuildingcompleted".
struct SocketInfoBuildings {
    std::string building_id;
    std::string plot_id;
    std::string timer_id;
};
VH_JSON_FIELDS(SocketInfoBuildings, building_id, plot_id, timer_id)

// The shop boosts that run on the city.
namespace UserBoost {

struct AllActiveShopBoostsDataUnit {
    std::int32_t execution_time = 0;
    std::int32_t state = 0;
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string boost_type;      // an EnumData::BoostTypes name
    std::string boost_resource;  // "Altar" marks a boost of the altar
    std::int32_t total_time = 0;
    std::string shop_id;  // the shop item that gave the boost
};
VH_JSON_FIELDS(AllActiveShopBoostsDataUnit, execution_time, state, Created_date, _id, user_id, boost_type,
               boost_resource, total_time, shop_id)

struct AllActiveShopBoosts : core::BaseJsonConvertorClass<AllActiveShopBoosts> {
    bool success = false;
    std::string message;
    std::optional<std::vector<AllActiveShopBoostsDataUnit>> data;
};
VH_JSON_FIELDS(AllActiveShopBoosts, success, message, data)

struct PlotId {
    std::string plot_id;
};
VH_JSON_FIELDS(PlotId, plot_id)

// "boostexpirationupdate".
struct UserBoostSocketListener : core::BaseJsonConvertorClass<UserBoostSocketListener> {
    bool success = false;
    std::string message;
    std::string boost_type;
    std::string boost_resource;
    std::string timer_id;
    std::string shop_id;
    std::vector<PlotId> plot_id;
};
VH_JSON_FIELDS(UserBoostSocketListener, success, message, boost_type, boost_resource, timer_id, shop_id, plot_id)

}  // namespace UserBoost

}  // namespace city
