#pragma once
// The two teleport answers. The server writes the new cell as text.

#include <string>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace world {

struct RandomTeleportResponse : core::BaseJsonConvertorClass<RandomTeleportResponse> {
    bool success = false;
    std::string message;
    std::string x_axis;
    std::string y_axis;
};
VH_JSON_FIELDS(RandomTeleportResponse, success, message, x_axis, y_axis)

struct AdvancedTeleportResponse : core::BaseJsonConvertorClass<AdvancedTeleportResponse> {
    bool success = false;
    std::string message;
    std::string x_axis;
    std::string y_axis;
};
VH_JSON_FIELDS(AdvancedTeleportResponse, success, message, x_axis, y_axis)

}  // namespace world
