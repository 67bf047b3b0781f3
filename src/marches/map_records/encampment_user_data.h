#pragma once
// Who holds an encampment, as its element carries it; `attackinfo._id` is the holder's user id, empty when the
// encampment is free.

#include <cstdint>
#include <string>

#include "engine/json/json_fields.h"

namespace marches {

struct EncampmentAttackData {
    std::string _id;
    std::string username;
    std::string hero_stats_key;
};
VH_JSON_FIELDS(EncampmentAttackData, _id, username, hero_stats_key)

struct EncampmentUserData {
    std::string _id;
    std::int32_t state = 0;
    EncampmentAttackData attackinfo;
};
VH_JSON_FIELDS(EncampmentUserData, _id, state, attackinfo)

}  // namespace marches
