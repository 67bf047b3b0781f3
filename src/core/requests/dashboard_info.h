#pragma once
// The login answer, as the client keeps it: who is signed in, where the castle stands and a few numbers that
// the features read. The server sends more; the rest is not kept.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace core {

// The account inside the login answer.
struct Data {
    std::string _id;
    std::string username;
    std::string email;
    std::string tagline;
    std::string avatar;
    bool is_king = false;
    bool is_shown_tutorial = false;
    int shown_tutorial_step = 0;
    int applied_castle_skin = 0;
    std::vector<int> castle_skin;
};
VH_JSON_FIELDS(Data, _id, username, email, tagline, avatar, is_king, is_shown_tutorial, shown_tutorial_step,
               applied_castle_skin, castle_skin)

struct DashboardInfo : BaseJsonConvertorClass<DashboardInfo> {
    bool success = false;
    std::string message;
    // Absent in an answer that is not a login: the tutorial hook tests for it.
    std::optional<Data> data;
    std::string kingdom_name;
    std::string kingdom_id;
    int x_axis = 0;
    int y_axis = 0;
    std::string token;
    int is_vipactivated = 0;
    std::int64_t vippoints = 0;
    int default_resource_capacity = 0;
};
VH_JSON_FIELDS(DashboardInfo, success, message, data, kingdom_name, kingdom_id, x_axis, y_axis, token, is_vipactivated,
               vippoints, default_resource_capacity)

}  // namespace core
