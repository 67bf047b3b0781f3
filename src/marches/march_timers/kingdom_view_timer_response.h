#pragma once
// The answer of a march's speed-up, and the text every rebuild of a march timer reads: the march's new times
// under its id. The client sets the two button flags before a rebuild to choose the buttons it gets.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches::KingdomViewTimerResponse {

struct Data {
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;
    std::int32_t gathering_time = 0;
    std::int32_t gathering_execution_time = 0;
    std::int32_t gathered_resources = 0;
    engine::RawJson Created_date;
    std::string _id;
    std::string user_id;
    std::string kingdom_view_id;
    std::string other_kingdom_view_id;
    std::int32_t state = 0;
    std::string user_hero_id;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
    bool showSpeedUp = false;
    bool showRecall = false;
};
VH_JSON_FIELDS(Data, execution_time, total_time, gathering_time, gathering_execution_time, gathered_resources,
               Created_date, _id, user_id, kingdom_view_id, other_kingdom_view_id, state, user_hero_id, (v, "__v"),
               showSpeedUp, showRecall)

struct RootObject {
    bool success = false;
    std::string message;
    Data data;
};
VH_JSON_FIELDS(RootObject, success, message, data)

}  // namespace marches::KingdomViewTimerResponse
