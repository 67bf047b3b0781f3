#pragma once
// The resource send's reply as the server has it; the wood amount comes as "Wood".

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace alliance {

struct ResourcesDonatedPostUnitResponse {
    std::int32_t state = 0;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t stone = 0;
    std::int32_t Wood = 0;
    std::int32_t ore = 0;
    std::int32_t food = 0;
    std::int32_t silver = 0;
    std::string _id;  // the march's timer id
    std::string user_id;
    std::string other_user_id;
};
VH_JSON_FIELDS(ResourcesDonatedPostUnitResponse, state, total_time, execution_time, stone, Wood, ore, food, silver, _id,
               user_id, other_user_id)

struct ResourcesDonatedPostResponse {
    bool success = false;
    std::string message;
    ResourcesDonatedPostUnitResponse data;
    std::int32_t receiver_x = 0;
    std::int32_t receiver_y = 0;
    std::int32_t sender_x = 0;
    std::int32_t sender_y = 0;
};
VH_JSON_FIELDS(ResourcesDonatedPostResponse, success, message, data, receiver_x, receiver_y, sender_x, sender_y)

}  // namespace alliance
