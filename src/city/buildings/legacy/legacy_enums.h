#pragma once
// The enumerations of the first-generation building data: what a requirement or a reward of a building list
// entry is. Their names are shown to the player, spaced into words.

#include <cstdint>

#include "engine/json/json_fields.h"

namespace EnumData {

enum class TypeOfResources : std::int32_t { Consumable = 0, NonConsumable = 1 };
VH_JSON_ENUM(TypeOfResources, Consumable, NonConsumable)

enum class NConsumablePrerequisites : std::int32_t { StrongHoldLevel = 0 };
VH_JSON_ENUM(NConsumablePrerequisites, StrongHoldLevel)

enum class ConsumablePrerequisites : std::int32_t {
    StrongHoldLevel = 0,
    Stone = 1,
    Wood = 2,
    Ore = 3,
    Food = 4,
    Silver = 5,
    Gold = 6
};
VH_JSON_ENUM(ConsumablePrerequisites, StrongHoldLevel, Stone, Wood, Ore, Food, Silver, Gold)

enum class NConsumableAchievements : std::int32_t { AllianceGift = 0 };
VH_JSON_ENUM(NConsumableAchievements, AllianceGift)

enum class ConsumableAchievements : std::int32_t { XP = 0, Power = 1 };
VH_JSON_ENUM(ConsumableAchievements, XP, Power)

}  // namespace EnumData
