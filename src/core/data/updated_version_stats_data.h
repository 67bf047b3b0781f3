#pragma once
// The server's list of the static tables' versions, as the version endpoint answers it and as the client stores
// it. Only `filename` and `version` are used.

#include <optional>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace core {

struct UpdatedVersionStatsDataUnit {
    int version = 0;
    std::string Created_date;
    std::string _id;
    std::string filename;
    int v = 0;  // "__v": a name the language keeps for itself
};
VH_JSON_FIELDS(UpdatedVersionStatsDataUnit, version, Created_date, _id, filename, (v, "__v"))

struct UpdatedVersionStatsData : BaseJsonConvertorClass<UpdatedVersionStatsData> {
    bool success = false;
    std::string message;
    // Absent in a text that has no list: such a list decides nothing.
    std::optional<std::vector<UpdatedVersionStatsDataUnit>> data;
};
VH_JSON_FIELDS(UpdatedVersionStatsData, success, message, data)

}  // namespace core
