#pragma once
// "onteleportation": the castle a march is aimed at has moved. The march the notice names is re-aimed at the new
// cell with the new times, from where it started and with no buttons, when it is of the kind the notice says.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

namespace TeleportDefenderData {

struct RootObject {
    std::string timer_id;
    std::string attacker_id;
    std::string defender_id;
    std::int32_t defender_x = 0;  // the target's new cell
    std::int32_t defender_y = 0;
    std::int32_t state = 0;
    std::string type;  // a MarchData name
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
};
VH_JSON_FIELDS(RootObject, timer_id, attacker_id, defender_id, defender_x, defender_y, state, type, total_time,
               execution_time)

}  // namespace TeleportDefenderData

class TeleportNotice {
public:
    static void OnDefenderTeloportingListener(const std::string& json);
};

}  // namespace marches
