#pragma once
// The player's active shop boosts ("allactiveshopboost") and the push that ends one ("boostexpirationupdate").

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace progression::UserBoost {

struct AllActiveShopBoostsDataUnit {
    std::int64_t execution_time = 0;
    std::int64_t total_time = 0;
    std::int32_t state = 0;
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string boost_type;      // a BoostTypes name
    std::string boost_resource;  // a building name, such as "Altar"
    std::string shop_id;         // the boost item
};
VH_JSON_FIELDS(AllActiveShopBoostsDataUnit, execution_time, total_time, state, Created_date, _id, user_id, boost_type,
               boost_resource, shop_id)

struct AllActiveShopBoosts {
    bool success = false;
    std::string message;
    std::vector<AllActiveShopBoostsDataUnit> data;
};
VH_JSON_FIELDS(AllActiveShopBoosts, success, message, data)

struct PlotId {
    std::string plot_id;
};
VH_JSON_FIELDS(PlotId, plot_id)

struct UserBoostSocketListener {
    bool success = false;
    std::string message;
    std::string boost_type;
    std::string boost_resource;
    std::string timer_id;
    std::string shop_id;
    std::vector<PlotId> plot_id;
};
VH_JSON_FIELDS(UserBoostSocketListener, success, message, boost_type, boost_resource, timer_id, shop_id, plot_id)

}  // namespace progression::UserBoost
