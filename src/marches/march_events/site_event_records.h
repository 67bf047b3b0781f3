#pragma once
// The payloads of the pushes of monster hunts, encampments and the alliance's donations; a gathering push reads
// as the withdrawal's answer (site_reply_records.h). A field the push lacks keeps its default.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace marches {

// "informtouserformonsterattack": a stage of a monster hunt.
struct MonsterTimerResponse {
    std::string user_id;
    std::string message;
    std::string timer_id;
    std::string user_monster_id;
    std::string kingdom_view_id;
    std::string type;
    std::string monster_name;
    std::int32_t total_time = 0;
    std::int32_t win_or_not = 0;  // 1 won, 0 lost
    std::int32_t x_axis = 0;      // the monster's cell
    std::int32_t y_axis = 0;
    std::int32_t xp = 0;  // the experience won
    std::string attacker_hero_stat_key;
};
VH_JSON_FIELDS(MonsterTimerResponse, user_id, message, timer_id, user_monster_id, kingdom_view_id, type, monster_name,
               total_time, win_or_not, x_axis, y_axis, xp, attacker_hero_stat_key)

// "monstergiftreward": the items a monster left, one entry a gift.
namespace MonsterKillRewarData {

struct Giftarray {
    std::string shop_id;
    std::int32_t quantity = 0;
    std::string reward_type;
};
VH_JSON_FIELDS(Giftarray, shop_id, quantity, reward_type)

struct RootObject {
    std::string user_id;
    std::vector<Giftarray> giftarray;
};
VH_JSON_FIELDS(RootObject, user_id, giftarray)

}  // namespace MonsterKillRewarData

// "informtoownerofencampment": the encampment is held, lost, or its troops are home.
struct EncampmentCaptureTimerResponse {
    std::string user_id;
    std::string kingdom_view_id;
    std::string timer_id;
    std::string message;
    std::string type;
};
VH_JSON_FIELDS(EncampmentCaptureTimerResponse, user_id, kingdom_view_id, timer_id, message, type)

// One troop kind of a donation.
struct DonatedTroop {
    std::string troop_statistics_id;
    std::string troop_trained_id;
    std::int64_t troop_count = 0;
    std::string troop_donate_id;
    std::string building_id;
};
VH_JSON_FIELDS(DonatedTroop, troop_statistics_id, troop_trained_id, troop_count, troop_donate_id, building_id)

// What a resource donation carries.
struct Dataresourceobj {
    std::int32_t stone = 0;
    std::int32_t wood = 0;
    std::int32_t ore = 0;
    std::int32_t food = 0;
    std::int32_t silver = 0;
};
VH_JSON_FIELDS(Dataresourceobj, stone, wood, ore, food, silver)

// "informfortroopdonation": a stage of troops sent to an alliance member.
struct TroopDonationSocketResponse {
    std::string message;
    std::string timer_id;
    std::string sender_id;
    std::string receiver_id;
    std::string sender_username;
    std::string receiver_username;
    std::int32_t receiver_x = 0;
    std::int32_t receiver_y = 0;
    std::int32_t sender_x = 0;
    std::int32_t sender_y = 0;
    std::string type;
    std::int32_t total_time = 0;
    std::string recall_or_take_back_type;  // "takeback" or "sendback"
    std::string alliance_name;             // the sender's
    std::string alliance_tag;
    std::vector<DonatedTroop> donated_troop;
    Dataresourceobj dataresourceobj;
};
VH_JSON_FIELDS(TroopDonationSocketResponse, message, timer_id, sender_id, receiver_id, sender_username,
               receiver_username, receiver_x, receiver_y, sender_x, sender_y, type, total_time,
               recall_or_take_back_type, alliance_name, alliance_tag, donated_troop, dataresourceobj)

// "afterresourcedonatedcompletely": a stage of resources sent to an alliance member.
struct ResourceDonationTimerResponse {
    std::string timer_id;
    std::string message;
    std::string sender_id;
    std::string receiver_id;
    std::string sender_username;
    std::string receiver_username;
    std::string type;
    std::int32_t receiver_x = 0;
    std::int32_t receiver_y = 0;
    std::int32_t sender_x = 0;
    std::int32_t sender_y = 0;
    std::int32_t total_time = 0;
    std::string alliance_name;
    std::string alliance_tag;
    Dataresourceobj dataresourceobj;
};
VH_JSON_FIELDS(ResourceDonationTimerResponse, timer_id, message, sender_id, receiver_id, sender_username,
               receiver_username, type, receiver_x, receiver_y, sender_x, sender_y, total_time, alliance_name,
               alliance_tag, dataresourceobj)

}  // namespace marches
