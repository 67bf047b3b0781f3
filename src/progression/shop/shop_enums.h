#pragma once
// The shop's vocabulary. Each travels as its name: the table's category, tab and item kind are these names.

#include <cstdint>

#include "engine/json/json_fields.h"

namespace EnumData {

// Only Shop (gold) and Alliance (legend coins) are sold; Vip and Gear name kinds of pack rewards.
enum class PurchasesTypes : std::int32_t { Vip = 0, Alliance = 1, Shop = 2, Gear = 3 };
VH_JSON_ENUM(PurchasesTypes, Vip, Alliance, Shop, Gear)

// The four tabs, in this order.
enum class PackSubCatTypes : std::int32_t { Resources = 0, War = 1, SpeedUp = 2, Other = 3 };
VH_JSON_ENUM(PackSubCatTypes, Resources, War, SpeedUp, Other)

// An owned item of one of these kinds is a shop boost.
enum class BoostTypes : std::int32_t {
    FarmBoost = 0,
    LoggingCampBoost = 1,
    StoneBoost = 2,
    OreBoost = 3,
    SilverBoost = 4,
    AttackBonus = 5,
    DefenceBonus = 6,
};
VH_JSON_ENUM(BoostTypes, FarmBoost, LoggingCampBoost, StoneBoost, OreBoost, SilverBoost, AttackBonus, DefenceBonus)

}  // namespace EnumData

namespace progression {

// The kind of an item: its icon, the voucher it serves as, and how it is used.
enum class ShopSubSubCatagories : std::int32_t {
    Wood = 0,
    Food = 1,
    Silver = 2,
    Stone = 3,
    Ore = 4,
    FarmBoost = 5,
    LoggingCampBoost = 6,
    StoneBoost = 7,
    OreBoost = 8,
    SilverBoost = 9,
    LegendaryBanners = 10,
    BloodySkulls = 11,
    PrisonKeys = 12,
    SpeedUp = 13,
    ChangeUserName = 14,
    ChangeHero = 15,
    ChangeHeroName = 16,
    ChangeAvatar = 17,
    ExecuteHero = 18,
    RandomTeleport = 19,
    EliteTeleport = 20,
    MarchSpeed = 21,
    PeaceSheild = 22,
    AttackBonus = 23,
    DefenceBonus = 24,
    RecallTroops = 25,
    HeroXp = 26,
    CastleSkin = 27,
};
VH_JSON_ENUM(ShopSubSubCatagories, Wood, Food, Silver, Stone, Ore, FarmBoost, LoggingCampBoost, StoneBoost, OreBoost,
             SilverBoost, LegendaryBanners, BloodySkulls, PrisonKeys, SpeedUp, ChangeUserName, ChangeHero,
             ChangeHeroName, ChangeAvatar, ExecuteHero, RandomTeleport, EliteTeleport, MarchSpeed, PeaceSheild,
             AttackBonus, DefenceBonus, RecallTroops, HeroXp, CastleSkin)

}  // namespace progression
