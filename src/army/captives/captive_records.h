#pragma once
// Captured heroes on the wire: the captive lists of prison, altar and pardons, the capture, altar, return,
// arrival and execution pushes, and the answer of a pardon or an execution. A captive's `_id` is the id of its
// countdown and stays the same from the prison through the altar or the way home.

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/base_json_convertor_class.h"
#include "engine/json/json_fields.h"

namespace army::CharachterData {

// The static row of a captive hero, as the captive lists nest it.
struct CapturedHerostatdata {
    std::string _id;
    std::string hero_name;
    std::string stats_key;
};
VH_JSON_FIELDS(CapturedHerostatdata, _id, hero_name, stats_key)

struct Herodata1 {
    CapturedHerostatdata herostatdata;
};
VH_JSON_FIELDS(Herodata1, herostatdata)

// One captive: a hero held by `user_id` (the captor) that belongs to `other_user_id`.
struct CapturedHeroDataUnit {
    std::string _id;  // the captive's timer id
    std::int32_t execution_time = 0;
    std::int32_t state = 0;
    std::int32_t status = 0;
    std::string Created_date;
    std::string user_id;        // the captor
    std::string other_user_id;  // the hero's owner
    std::string hero_id;
    std::int32_t total_time = 0;  // seconds
    Herodata1 herodata;
    std::string other_username;  // the owner's name
    std::int32_t x = 0;          // the other party's castle cell
    std::int32_t y = 0;
    std::string hero_stat_id;  // the `_id` of the hero's static row
    std::string stats_key;
    std::int32_t hero_level = 0;
    std::string plot_id;
};
VH_JSON_FIELDS(CapturedHeroDataUnit, _id, execution_time, state, status, Created_date, user_id, other_user_id, hero_id,
               total_time, herodata, other_username, x, y, hero_stat_id, stats_key, hero_level, plot_id)

// The answer of the three captive lists ("Prison", "Altar", "Pardoning").
struct CapturedHeroData : core::BaseJsonConvertorClass<CapturedHeroData> {
    bool success = false;
    std::string message;
    std::vector<CapturedHeroDataUnit> data;
};
VH_JSON_FIELDS(CapturedHeroData, success, message, data)

// The payload of "herotoaltarshift": the prison countdown ended and the captive waits on the altar.
struct HeroAlterData {
    std::string message;
    std::string timer_id;
    std::string sender_id;  // the captor
    std::string receiver_id;
    std::string altar_plot_id;
    std::string prison_plot_id;
    std::int32_t total_time = 0;  // the altar countdown
};
VH_JSON_FIELDS(HeroAlterData, message, timer_id, sender_id, receiver_id, altar_plot_id, prison_plot_id, total_time)

// The payload of "heroexecutioninformation".
struct HeroExecuteData {
    std::string user_id;
    std::string message;
    std::string other_user_id;  // the executed hero's owner
    std::string timer_id;
    std::string plot_id;
    std::string username;
    std::string otherusername;
    std::string hero_stat_id;
    std::string created_date;
};
VH_JSON_FIELDS(HeroExecuteData, user_id, message, other_user_id, timer_id, plot_id, username, otherusername,
               hero_stat_id, created_date)

struct HeroRewardData {
    std::string shop_id;
    std::int32_t quantity = 0;
};
VH_JSON_FIELDS(HeroRewardData, shop_id, quantity)

// The answer of a pardon and of an execution; `time_id` is the captive's `_id`.
struct PardonHeroResponse : core::BaseJsonConvertorClass<PardonHeroResponse> {
    bool success = false;
    std::string message;
    std::int32_t sender_x = 0;
    std::int32_t sender_y = 0;
    std::int32_t receiver_x = 0;
    std::int32_t receiver_y = 0;
    std::string time_id;
    std::vector<HeroRewardData> rewards;
};
VH_JSON_FIELDS(PardonHeroResponse, success, message, sender_x, sender_y, receiver_x, receiver_y, time_id, rewards)

}  // namespace army::CharachterData

namespace army {

struct HeroCapturedDataUnit {
    std::int32_t execution_time = 0;
    std::int32_t hero_level = 0;
    std::int32_t state = 0;
    std::string Created_date;
    std::string _id;
    std::string user_id;
    std::string other_user_id;
    std::string attack_id;
    std::string attack_type;
    std::string hero_id;
    std::string hero_stat_id;
    std::int32_t total_time = 0;
};
VH_JSON_FIELDS(HeroCapturedDataUnit, execution_time, hero_level, state, Created_date, _id, user_id, other_user_id,
               attack_id, attack_type, hero_id, hero_stat_id, total_time)

struct HeroCapturedData {
    std::string message;
    HeroCapturedDataUnit data;
};
VH_JSON_FIELDS(HeroCapturedData, message, data)

// The payload of "herocaptureinfo", sent to the captor and to the hero's owner.
struct HeroCapturedResponse {
    std::string hero_owner_id;
    std::string other_username;  // the owner's name
    std::string captured_by_username;
    std::string captured_by_id;
    std::string message;
    std::int32_t hero_capture_status = 0;  // 1: the hero is held in the captor's prison
    HeroCapturedData captured_timer_data;
};
VH_JSON_FIELDS(HeroCapturedResponse, hero_owner_id, other_username, captured_by_username, captured_by_id, message,
               hero_capture_status, captured_timer_data)

// A released hero's way home, from the sender's castle cell to the receiver's: the payload of
// "herotreturninformation", and what the start-up pardon list and the battles build.
struct HeroReturnResponse {
    std::string message;
    std::string timer_id;
    std::string sender_id;
    std::string hero_owner_id;
    std::int32_t sender_x = 0;
    std::int32_t sender_y = 0;
    std::int32_t receiver_x = 0;
    std::int32_t receiver_y = 0;
    std::int32_t total_time = 0;
    std::int32_t execution_time = 0;
    std::string hero_stat_key;
};
VH_JSON_FIELDS(HeroReturnResponse, message, timer_id, sender_id, hero_owner_id, sender_x, sender_y, receiver_x,
               receiver_y, total_time, execution_time, hero_stat_key)

// The payload of "afterheroreachedsuccessfully".
struct HeroReturnedToOwner {
    std::string message;
    std::string timer_id;
    std::string sender_id;
    std::string receiver_id;
    std::int32_t receiver_x = 0;
    std::int32_t receiver_y = 0;
    std::int32_t sender_x = 0;
    std::int32_t sender_y = 0;
};
VH_JSON_FIELDS(HeroReturnedToOwner, message, timer_id, sender_id, receiver_id, receiver_x, receiver_y, sender_x,
               sender_y)

}  // namespace army
