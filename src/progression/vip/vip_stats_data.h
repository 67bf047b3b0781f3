#pragma once
// The VIP table: levels with their cumulative point thresholds and benefits, and the packs that add points
// (Point) or activate VIP for a while (Subscription). Also the VIP answers and the "vipupdate" push.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace EnumData {

enum class VIPShopType : std::int32_t { Point = 0, Subscription = 1 };
VH_JSON_ENUM(VIPShopType, Point, Subscription)

// The names of the VIP screen's pooled row templates.
enum class VIPPool : std::int32_t { indexerImage = 0, VIPLevelInfoScreen = 1, Benefits = 2, VIPPointPrefab = 3 };
VH_JSON_ENUM(VIPPool, indexerImage, VIPLevelInfoScreen, Benefits, VIPPointPrefab)

}  // namespace EnumData

namespace progression {

struct VIPShopItem {
    std::string _id;
    std::string title;
    std::string unit;
    std::string category;  // a VIPLevelBenefits name
    std::int32_t affected_value = 0;
    std::string vip_stat_id;
};
VH_JSON_FIELDS(VIPShopItem, _id, title, unit, category, affected_value, vip_stat_id)

struct VIPLevelStatsData {
    std::string _id;
    std::int64_t required_points = 0;
    std::int32_t level = 0;
    std::vector<VIPShopItem> vipstatisticsitems;
};
VH_JSON_FIELDS(VIPLevelStatsData, _id, required_points, level, vipstatisticsitems)

struct VIPPointSubData {
    std::int32_t price = 0;
    std::int64_t quantity = 0;  // points of a Point pack
    std::string _id;            // sent as "vippoint_id"
    std::string title;
    std::string description;
    std::string type;  // a VIPShopType name
};
VH_JSON_FIELDS(VIPPointSubData, price, quantity, _id, title, description, type)

struct AllVIPShopData {
    std::vector<VIPLevelStatsData> data;
    std::vector<VIPPointSubData> vippointsubshop;

    // The table of the run, read by the static-data phase.
    static AllVIPShopData& Shared();
};
VH_JSON_FIELDS(AllVIPShopData, data, vippointsubshop)

struct VIPTimerUnitData {
    std::int32_t activation_status = 0;
    std::int64_t execution_time = 0;
    std::string _id;
    std::int32_t vip_level = 0;
    std::int64_t vip_points = 0;
    std::int64_t total_time = 0;
};
VH_JSON_FIELDS(VIPTimerUnitData, activation_status, execution_time, _id, vip_level, vip_points, total_time)

struct VIPTimerData {
    bool success = false;
    std::string message;
    VIPTimerUnitData data;
};
VH_JSON_FIELDS(VIPTimerData, success, message, data)

// The "vipupdate" push.
struct VIPResponse {
    std::string is_vipactivated;
    std::int32_t vip_level = 0;
    std::int64_t vip_points = 0;
};
VH_JSON_FIELDS(VIPResponse, is_vipactivated, vip_level, vip_points)

}  // namespace progression
