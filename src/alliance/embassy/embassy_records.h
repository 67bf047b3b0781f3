#pragma once
// The reinforcement's requests and replies as the server has them, and the embassy's lists.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace alliance {

struct Reinforcementtroop {
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::int64_t troop_count = 0;
};
VH_JSON_FIELDS(Reinforcementtroop, troop_statistics_id, troop_trained_id, troop_count)

// The body of "schedulefortroopreinforcement", in this order.
struct TroopDonationData {
    std::string other_username;
    std::string other_user_id;
    std::string alliance_id;
    std::vector<Reinforcementtroop> reinforcementtroops;
};
VH_JSON_FIELDS(TroopDonationData, other_username, other_user_id, alliance_id, reinforcementtroops)

struct TroopDonationScheduledResponseUnit {
    std::int32_t state = 0;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::string _id;  // the march's timer id
    std::string user_id;
    std::string other_user_id;
    std::string alliance_id;
};
VH_JSON_FIELDS(TroopDonationScheduledResponseUnit, state, total_time, execution_time, _id, user_id, other_user_id,
               alliance_id)

// The reply of the send, and of a take-back or send-back, which also names both parties.
struct TroopDonationScheduledResponse {
    bool success = false;
    std::string message;
    TroopDonationScheduledResponseUnit data;
    std::int32_t sender_x = 0;
    std::int32_t sender_y = 0;
    std::int32_t receiver_x = 0;
    std::int32_t receiver_y = 0;
    std::string receiver_username;
    std::string sender_username;
};
VH_JSON_FIELDS(TroopDonationScheduledResponse, success, message, data, sender_x, sender_y, receiver_x, receiver_y,
               receiver_username, sender_username)

struct Troopsdetail {
    std::string _id;
    std::int64_t troop_count = 0;
    std::int32_t status = 0;
    std::string troop_donate_id;
    std::string troop_trained_id;
    std::string troop_statistics_id;
    std::string building_id;
};
VH_JSON_FIELDS(Troopsdetail, _id, troop_count, status, troop_donate_id, troop_trained_id, troop_statistics_id,
               building_id)

struct EmbassyPartyName {
    std::string username;
};
VH_JSON_FIELDS(EmbassyPartyName, username)

// One reinforcement standing somewhere: who sent it, who holds it, and its troops.
struct EmbassyUnitData {
    std::string _id;
    std::int32_t state = 0;
    std::string user_id;        // the sender
    std::string other_user_id;  // the holder
    std::string alliance_id;
    std::int64_t totaltroops = 0;
    EmbassyPartyName senderdetails;
    EmbassyPartyName receiverdetails;
    std::vector<Troopsdetail> troopsdetails;
};
VH_JSON_FIELDS(EmbassyUnitData, _id, state, user_id, other_user_id, alliance_id, totaltroops, senderdetails,
               receiverdetails, troopsdetails)

struct EmbassyData {
    bool success = false;
    std::string message;
    std::vector<EmbassyUnitData> data;
};
VH_JSON_FIELDS(EmbassyData, success, message, data)

}  // namespace alliance
