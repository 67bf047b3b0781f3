#pragma once
// The map's vocabulary: the kinds of map object (each the key of its pool, and the kind the placement gives an
// element) and the state of a castle's peace shield as the server sends it.

#include <cstdint>

#include "engine/json/json_fields.h"

namespace world {

// A map object's kind. Ground, Trees, Monsters, VolcanicRegion, DesertRegion and ResourceTile only name kinds of
// element; every other value has a pool of objects.
enum class KingdomObjectType : std::int32_t {
    ForestTree = 0,
    BurntTree = 1,
    ThornyTree = 2,
    Anubis = 3,
    AngelOfDeath = 4,
    Minotaur = 5,
    Werewolf = 6,
    FireMonster = 7,
    Mountain = 8,
    SandMountain = 9,
    Lake = 10,
    LavaLakes = 11,
    Ground = 12,
    UserCastle = 13,
    Encampment = 14,
    Skull = 15,
    Skeleton = 16,
    Stone = 17,
    Silver = 18,
    Ore = 19,
    Wood = 20,
    Food = 21,
    Volcano = 22,
    Trees = 23,
    Monsters = 24,
    VolcanicRegion = 25,
    DesertRegion = 26,
    ResourceTile = 27,
    Gold = 28,
    AttackLines = 29,
    DragonPillarPrefab = 30
};
VH_JSON_ENUM(KingdomObjectType, ForestTree, BurntTree, ThornyTree, Anubis, AngelOfDeath, Minotaur, Werewolf,
             FireMonster, Mountain, SandMountain, Lake, LavaLakes, Ground, UserCastle, Encampment, Skull, Skeleton,
             Stone, Silver, Ore, Wood, Food, Volcano, Trees, Monsters, VolcanicRegion, DesertRegion, ResourceTile, Gold,
             AttackLines, DragonPillarPrefab)

// The kinds that have a pool of objects, in the order the pools are built.
inline constexpr KingdomObjectType kPooledKinds[] = {
    KingdomObjectType::ForestTree,
    KingdomObjectType::BurntTree,
    KingdomObjectType::ThornyTree,
    KingdomObjectType::Anubis,
    KingdomObjectType::AngelOfDeath,
    KingdomObjectType::Minotaur,
    KingdomObjectType::Werewolf,
    KingdomObjectType::FireMonster,
    KingdomObjectType::Mountain,
    KingdomObjectType::SandMountain,
    KingdomObjectType::Lake,
    KingdomObjectType::LavaLakes,
    KingdomObjectType::UserCastle,
    KingdomObjectType::Encampment,
    KingdomObjectType::Skull,
    KingdomObjectType::Skeleton,
    KingdomObjectType::Stone,
    KingdomObjectType::Silver,
    KingdomObjectType::Ore,
    KingdomObjectType::Wood,
    KingdomObjectType::Food,
    KingdomObjectType::Volcano,
    KingdomObjectType::Gold,
    KingdomObjectType::AttackLines,
    KingdomObjectType::DragonPillarPrefab,
};

}  // namespace world

namespace EnumData {

// A castle's `peach_sheild_status`.
enum class PeaceShieldState : std::int32_t { IsTurnedOff = 0, IsTurnedOn = 1 };
VH_JSON_ENUM(PeaceShieldState, IsTurnedOff, IsTurnedOn)

}  // namespace EnumData
