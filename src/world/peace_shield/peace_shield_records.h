#pragma once
// The peace shield's answers and the payload of its end push. `_id` is the shield's id and its timer's.

#include <cstdint>
#include <string>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace world {

struct PeacheShieldData {
    struct Data {
        std::int64_t execution_time = 0;  // seconds already run
        std::string _id;
        std::string user_id;
        std::int64_t total_time = 0;  // seconds
        std::int32_t state = 0;
        std::string Created_date;
    };

    // The activation's answer, and the running shield's.
    struct RootObject : core::BaseJsonConvertorClass<RootObject> {
        bool success = false;
        std::string message;
        Data data;
    };

    // "informedtoowneraboutpeacesheildwhenitsoff".
    struct PeaceShieldOffRootObject : core::BaseJsonConvertorClass<PeaceShieldOffRootObject> {
        std::string _id;
        std::string user_id;
        std::string message;
        std::string timer_id;
    };
};
VH_JSON_FIELDS(PeacheShieldData::Data, execution_time, _id, user_id, total_time, state, Created_date)
VH_JSON_FIELDS(PeacheShieldData::RootObject, success, message, data)
VH_JSON_FIELDS(PeacheShieldData::PeaceShieldOffRootObject, _id, user_id, message, timer_id)

}  // namespace world
