#pragma once
// The answer of a city timer's speed-up: the timer's new length and executed seconds, and which activity it
// is ("traintroop", "TroopHeal", "UserResearch", "Building", "Forging").

#include <cstdint>
#include <string>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace core::CastleViewTimerResponse {

struct RootObject : BaseJsonConvertorClass<RootObject> {
    bool success = false;
    std::string message;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::string timer_id;
    std::string timer_type;
};
VH_JSON_FIELDS(RootObject, success, message, total_time, execution_time, timer_id, timer_type)

}  // namespace core::CastleViewTimerResponse
