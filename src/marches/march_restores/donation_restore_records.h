#pragma once
// The running donations between alliance members as the start-up fetches list them: one row a march, with both
// parties' names and castles, its times and state, and what it carries.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"
#include "marches/march_requests/march_request_records.h"
#include "marches/march_restores/march_restore_records.h"  // the alliance records the attack restores read too

namespace marches {

using PartyName = UserNameDetail;

struct PartyCastle {
    std::int32_t center_x = 0;
    std::int32_t center_y = 0;
};
VH_JSON_FIELDS(PartyCastle, center_x, center_y)

struct RunningTroopDonationUnit {
    std::string _id;         // the march's timer id
    std::int32_t state = 0;  // 1 going out; 3 or 4 coming back
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::string user_id;        // the sender
    std::string other_user_id;  // the holder
    std::string alliance_id;
    PartyName receiverdetail;
    PartyName senderdetail;
    PartyCastle senderkingdom;
    PartyCastle receiverkingdom;
    std::vector<UsersMarchingTroopData> donated_troop;
    AttackerAllianceInfo senderallianceinfo;
};
VH_JSON_FIELDS(RunningTroopDonationUnit, _id, state, total_time, execution_time, user_id, other_user_id, alliance_id,
               receiverdetail, senderdetail, senderkingdom, receiverkingdom, donated_troop, senderallianceinfo)

struct RunningTroopDonationTimers {
    bool success = false;
    std::string message;
    std::vector<RunningTroopDonationUnit> data;
};
VH_JSON_FIELDS(RunningTroopDonationTimers, success, message, data)

struct RunningResourceDonationTimersUnit {
    std::string _id;
    std::int32_t state = 0;  // 1 going out, 3 coming back
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::int32_t stone = 0;
    std::int32_t Wood = 0;  // the server's capital
    std::int32_t ore = 0;
    std::int32_t food = 0;
    std::int32_t silver = 0;
    std::string user_id;
    std::string other_user_id;
    PartyName senderdetail;
    PartyName receiverdetail;
    PartyCastle senderkingdom;
    PartyCastle receiverkingdom;
    AttackerAllianceInfo senderallianceinfo;
};
VH_JSON_FIELDS(RunningResourceDonationTimersUnit, _id, state, total_time, execution_time, stone, Wood, ore, food,
               silver, user_id, other_user_id, senderdetail, receiverdetail, senderkingdom, receiverkingdom,
               senderallianceinfo)

struct RunningResourceDonationTimers {
    bool success = false;
    std::string message;
    std::vector<RunningResourceDonationTimersUnit> data;
};
VH_JSON_FIELDS(RunningResourceDonationTimers, success, message, data)

}  // namespace marches
