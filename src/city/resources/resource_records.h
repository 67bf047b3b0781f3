#pragma once
// The player's stocks as the server sends them, by fetch and by the "getresources" push. The client never does
// sums on them: each record replaces all seventeen numbers.

#include <cstdint>
#include <string>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace city {

struct GetResourceUnit {
    std::int64_t stone = 0;
    std::int64_t wood = 0;
    std::int64_t ore = 0;
    std::int64_t food = 0;
    std::int64_t silver = 0;
    std::int64_t gold = 0;
    std::int64_t xp = 0;
    std::int64_t power = 0;
    std::int64_t troop_power = 0;
    std::int64_t building_power = 0;
    std::int64_t quest_power = 0;
    std::int64_t research_power = 0;
    std::int64_t gear_power = 0;
    std::int64_t legend_coins = 0;
    std::int64_t prison_keys = 0;
    std::int64_t bloody_skulls = 0;
    std::int64_t legendary_banners = 0;
    std::string _id;
    std::string user_id;
    std::string Created_date;
};
VH_JSON_FIELDS(GetResourceUnit, stone, wood, ore, food, silver, gold, xp, power, troop_power, building_power,
               quest_power, research_power, gear_power, legend_coins, prison_keys, bloody_skulls, legendary_banners,
               _id, user_id, Created_date)

struct GetResourceResponse : core::BaseJsonConvertorClass<GetResourceResponse> {
    bool success = false;
    std::string message;
    GetResourceUnit data;
};
VH_JSON_FIELDS(GetResourceResponse, success, message, data)

// The answer of the five-resource check; the last three are never set.
struct AvailabilityResponse {
    bool netAvailable = false;
    bool silverAvailable = false;
    bool woodAvailable = false;
    bool foodAvailable = false;
    bool oreAvailable = false;
    bool stoneAvailable = false;
    bool legendaryBannerAvailable = false;
    bool prisonKeysAvailable = false;
    bool bloodySkullsAvailable = false;
};

}  // namespace city
