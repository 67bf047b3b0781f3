#pragma once
// The alliance help and gift answers and pushes, as the server sends them. A help request carries at most one
// running-work record; one that is absent or null is told from one that is there but empty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace alliance {

// ---- pushes

// "sendrequestforhelptoalliancemember": a member asks for help on one of their timers.
struct OnGetRequestToHelpInAlliance {
    std::string user_id;  // the asking member
    std::string message;
    std::string alliance_name;
    std::string timer_id;  // the asking member's timer
    std::string alliance_id;
    std::string username;  // the asking member
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::string alliance_help_id;
};
VH_JSON_FIELDS(OnGetRequestToHelpInAlliance, user_id, message, alliance_name, timer_id, alliance_id, username,
               total_time, execution_time, alliance_help_id)

// "alliancegiftalert": a gift for the alliance, from one member.
struct OnAllianceGiftReceivedInAlliance {
    std::string msg;  // the gift timer's label
    std::int32_t execution_time = 0;
    std::int32_t total_time = 0;
    std::string timer_id;  // the gift's id
    std::string user_id;   // the member the gift came from
};
VH_JSON_FIELDS(OnAllianceGiftReceivedInAlliance, msg, execution_time, total_time, timer_id, user_id)

// ---- the open help requests ("getallalliancehelprequests")

struct Userdetails {
    std::string _id;
    std::string avatar;
    std::string name;
    std::string username;
};
VH_JSON_FIELDS(Userdetails, _id, avatar, name, username)

// The running work behind a request; only its state and times are read.
struct HelpRunningWork {
    std::int32_t state = 0;  // 1: running
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
};
VH_JSON_FIELDS(HelpRunningWork, state, total_time, execution_time)

struct AllAllianceTimerHelpUnit {
    std::string _id;  // the help id
    std::string user_id;
    std::string timer_id;
    std::string alliance_id;
    std::int32_t status = 0;
    std::string Created_date;
    Userdetails userdetails;
    std::optional<HelpRunningWork> userbuildingsdata;
    std::optional<HelpRunningWork> troopstrainsdata;
    std::optional<HelpRunningWork> troopshealdata;
    std::optional<HelpRunningWork> userresearchesdata;
};
VH_JSON_FIELDS(AllAllianceTimerHelpUnit, _id, user_id, timer_id, alliance_id, status, Created_date, userdetails,
               userbuildingsdata, troopstrainsdata, troopshealdata, userresearchesdata)

struct AllAllianceTimerHelp {
    bool success = false;
    std::vector<AllAllianceTimerHelpUnit> data;
    std::string message;
};
VH_JSON_FIELDS(AllAllianceTimerHelp, success, data, message)

// ---- the claimable gifts ("getalliancegift") and a claim ("claimgift")

struct AllianceGiftSystemDataUnit {
    std::int32_t quantity = 0;
    std::int32_t execution_time = 0;
    std::string Created_date;
    std::string _id;  // the gift id
    std::string alliance_id;
    std::string user_id;
    std::int32_t total_time = 0;
    std::int32_t state = 0;
    std::int32_t v = 0;  // "__v"
};
VH_JSON_FIELDS(AllianceGiftSystemDataUnit, quantity, execution_time, Created_date, _id, alliance_id, user_id,
               total_time, state, (v, "__v"))

struct AllianceGiftSystemData {
    bool success = false;
    std::string message;  // the label of every gift timer of the answer
    std::vector<AllianceGiftSystemDataUnit> data;
};
VH_JSON_FIELDS(AllianceGiftSystemData, success, message, data)

struct CollectAllianceGiftUnitResponse {
    std::int32_t quantity = 0;
    std::string shop_id;
};
VH_JSON_FIELDS(CollectAllianceGiftUnitResponse, quantity, shop_id)

struct CollectAllianceGiftResponse {
    bool success = false;
    std::string message;
    std::vector<CollectAllianceGiftUnitResponse> data;
};
VH_JSON_FIELDS(CollectAllianceGiftResponse, success, message, data)

}  // namespace alliance
