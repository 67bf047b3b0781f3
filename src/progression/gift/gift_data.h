/*
 * Holds two server answers, each an envelope with a success flag, a message and a nested data
 * record. The VH_JSON_FIELDS line after each struct lists all its fields, so a field added to a
 * struct needs adding there too.
 */
#pragma once
// The personal gift's answers: the running gift timer, and the gift claimed (a shop item as the catalogue
// describes it).

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace progression {

// Declared before its envelope, which holds it by value.
struct RunningLocalGiftTimersDataUnit {
    std::int64_t execution_time = 0;
    std::string _id;
    std::string user_id;
    std::int64_t total_time = 0;
    std::int32_t state = 0;
};
VH_JSON_FIELDS(RunningLocalGiftTimersDataUnit, execution_time, _id, user_id, total_time, state)

struct RunningLocalGiftTimers {
    // Starts false, so an answer that was never filled in doesn't pass for a success.
    bool success = false;
    std::string message;
    RunningLocalGiftTimersDataUnit data;
};
VH_JSON_FIELDS(RunningLocalGiftTimers, success, message, data)

struct CollectGiftUnitResponse {
    // Starts at zero, so an unfilled gift grants a quantity of 0 rather than a random number.
    std::int64_t quantity = 0;
    std::int64_t price = 0;
    std::int32_t affected_value = 0;
    std::int32_t consumable = 0;
    std::int32_t in_gifts = 0;
    std::int32_t is_directly_used = 0;
    std::string _id;  // the shop item
    std::string name;
    std::string description;
    std::string category;
    std::string sub_category;
    std::string subsub_category;
    std::string unit;
};
VH_JSON_FIELDS(CollectGiftUnitResponse, quantity, price, affected_value, consumable, in_gifts, is_directly_used, _id,
               name, description, category, sub_category, subsub_category, unit)

struct CollectGiftResponse {
    bool success = false;
    std::string message;
    CollectGiftUnitResponse data;
};
VH_JSON_FIELDS(CollectGiftResponse, success, message, data)

}  // namespace progression
