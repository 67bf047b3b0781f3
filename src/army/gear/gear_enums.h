#pragma once
// The gear categories. A gear row's `category` holds one of these names, compared as text.

#include <cstdint>

#include "engine/json/json_enum_names.h"
#include "engine/json/json_fields.h"

namespace EnumData {

enum class GearCategory : std::int32_t {
    Attack = 0,
    Defence = 1,
    MonsterAttack = 2,
    Construction = 3,
    TrainTroop = 4,
    Research = 5,
};
VH_JSON_ENUM(GearCategory, Attack, Defence, MonsterAttack, Construction, TrainTroop, Research)
inline constexpr int kGearCategoryCount = 6;

}  // namespace EnumData
