#pragma once
// A resource tile on the map, as its element carries it. The server's version field is not read.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

struct ResourceTileKingdomsData {
    std::string _id;
    std::string Created_date;
    std::string kingdom_view_id;
    std::string kingdom_id;
    std::string resource_tile_name;  // "stone", "silver", "ore", "wood", "food" or "gold"
    std::int64_t total_resource = 0;
    std::int64_t time_duration = 0;
    std::int32_t level = 0;
};
VH_JSON_FIELDS(ResourceTileKingdomsData, _id, Created_date, kingdom_view_id, kingdom_id, resource_tile_name,
               total_resource, time_duration, level)

}  // namespace marches
