#pragma once
// The labels of the stronghold's boost list: each field's name, with "_" as a space, is the label shown.

#include <cstdint>

#include "engine/json/json_fields.h"

namespace city {

struct AttackBoost {
    std::int64_t VIP_Boost = 0;
    std::int64_t Infantry_Boost = 0;
    std::int64_t Ranged_Boost = 0;
    std::int64_t Calvary_Boost = 0;
    std::int64_t Seige_Boost = 0;
    std::int64_t Troop_Attack_Boost = 0;
    std::int64_t Wall_Trap_Boost = 0;
    std::int64_t Hero_Attack_Boost = 0;
    std::int64_t Troop_March_Boost = 0;
};
VH_JSON_FIELDS(AttackBoost, VIP_Boost, Infantry_Boost, Ranged_Boost, Calvary_Boost, Seige_Boost, Troop_Attack_Boost,
               Wall_Trap_Boost, Hero_Attack_Boost, Troop_March_Boost)

}  // namespace city
