#pragma once
// The answers and pushes of a march's speed-up and recall. A field the text lacks keeps its default; `x`, `y` of a
// recall push is the cell where the march turned, and its two times are those of the way back.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

namespace RecallResponse {
// The answer of a recall, at the top level: the way back's times under the march's id.
struct RootObject {
    bool success = false;
    std::string _id;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
};
VH_JSON_FIELDS(RootObject, success, _id, total_time, execution_time)
}  // namespace RecallResponse

// "speedupinformtouser": the other party's march was sped up.
struct SpeedUpDataResponse {
    std::string attacker_id;
    std::string defender_id;
    std::string message;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t total_return_time = 0;
    std::int32_t return_time = 0;
    std::string timer_id;
    std::string type;
};
VH_JSON_FIELDS(SpeedUpDataResponse, attacker_id, defender_id, message, total_time, execution_time, total_return_time,
               return_time, timer_id, type)

// "recallinformtouser", first read: which march, and which kind of recall (a name of RecallTroopsType). The
// records of each kind read the same text again and begin with the same two fields.
struct BaseSocket {
    std::string type;
    std::string timer_id;
};
VH_JSON_FIELDS(BaseSocket, type, timer_id)

namespace RecallScoutingSocket {
struct RootObject {
    std::string type;
    std::string timer_id;
    std::string attacker_id;
    std::string defender_id;
    std::string message;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};
VH_JSON_FIELDS(RootObject, type, timer_id, attacker_id, defender_id, message, total_time, execution_time, x, y)
}  // namespace RecallScoutingSocket

// An attack's recall carries the same fields as a scout's.
namespace SoloAttackSocket {
using RootObject = RecallScoutingSocket::RootObject;
}  // namespace SoloAttackSocket

namespace ResourceDonateSocket {
struct RootObject {
    std::string type;
    std::string timer_id;
    std::string sender_id;
    std::string receiver_id;
    std::string message;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};
VH_JSON_FIELDS(RootObject, type, timer_id, sender_id, receiver_id, message, total_time, execution_time, x, y)
}  // namespace ResourceDonateSocket

// A troop donation's recall carries the same fields as a resource donation's.
namespace TroopDonateSocket {
using RootObject = ResourceDonateSocket::RootObject;
}  // namespace TroopDonateSocket

}  // namespace marches
