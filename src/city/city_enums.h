#pragma once
// The city's vocabulary. Building names are the buildings' identifiers everywhere: in every record, as the names
// of the building templates and as the keys of the level registries, so they are spelt as the server spells them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/json/json_enum_names.h"
#include "engine/json/json_fields.h"

namespace EnumData {

enum class Buildings : std::int32_t {
    Academy = 0,
    Barracks = 1,
    Forge = 2,
    Villa = 3,
    Treasury = 4,
    Storehouse = 5,
    Altar = 6,
    Prison = 7,
    Gymnos = 8,
    Marketplace = 9,
    HallOfWar = 10,
    Hospital = 11,
    Embassy = 12,
    Watchtower = 13,
    Quarry = 14,
    Mine = 15,
    Farm = 16,
    LoggingCamp = 17,
    Wall = 18,
    Stronghold = 19,
    Graveyard = 20
};
VH_JSON_ENUM(Buildings, Academy, Barracks, Forge, Villa, Treasury, Storehouse, Altar, Prison, Gymnos, Marketplace,
             HallOfWar, Hospital, Embassy, Watchtower, Quarry, Mine, Farm, LoggingCamp, Wall, Stronghold, Graveyard)
inline constexpr int kBuildingCount = 21;

// The kind of a plot: what may be built there. Nothing is built on a Special plot; the server places those.
enum class BuildingType : std::int32_t { Urban = 0, Rural = 1, Special = 2 };
VH_JSON_ENUM(BuildingType, Urban, Rural, Special)

// How often a building may stand in the city (the table's `occurance`).
enum class BuildTimes : std::int32_t { Single = 0, Multiple = 1 };
VH_JSON_ENUM(BuildTimes, Single, Multiple)

enum class BuildingUpgradeType : std::int32_t { upgradable = 0, nonUpgradable = 1 };
VH_JSON_ENUM(BuildingUpgradeType, upgradable, nonUpgradable)

// How an action is paid; its name travels as the form's "type".
enum class TypeAction : std::int32_t { instant = 0, usual = 1 };
VH_JSON_ENUM(TypeAction, instant, usual)

// What a build answer does to its plot.
enum class BuildAction : std::int32_t { none = 0, edit = 1, add = 2 };
VH_JSON_ENUM(BuildAction, none, edit, add)

// The resources; the first five are also the indices of the resource bar's icons.
enum class ResourceNames : std::int32_t {
    Food = 0,
    Wood = 1,
    Stone = 2,
    Ore = 3,
    Silver = 4,
    Gold = 5,
    Lengdary_Banners = 6,
    Prison_Keys = 7,
    Bloody_Skulls = 8
};
VH_JSON_ENUM(ResourceNames, Food, Wood, Stone, Ore, Silver, Gold, Lengdary_Banners, Prison_Keys, Bloody_Skulls)

enum class BuildRewardType : std::int32_t { HeroXP = 0, Power = 1 };
VH_JSON_ENUM(BuildRewardType, HeroXP, Power)

// The row templates of the requirement and reward panels.
enum class BuildingElementUI : std::int32_t {
    PrerequisitesElementPrefab = 0,
    PrerequisitesElementForUpgradePrefab = 1,
    AchievementsElementPrefab = 2,
    AchievementsElementForUpgradePrefab = 3,
    ResearchPrerequisiteElementPrefab = 4,
    ResearchAchievementsElementPrefab = 5
};
VH_JSON_ENUM(BuildingElementUI, PrerequisitesElementPrefab, PrerequisitesElementForUpgradePrefab,
             AchievementsElementPrefab, AchievementsElementForUpgradePrefab, ResearchPrerequisiteElementPrefab,
             ResearchAchievementsElementPrefab)

// The positions of the buildings' effect parameters in a table row's `modParamList`.
enum class StrongholdFunctions : std::int32_t {
    March_Size = 0,
    Max_Helps = 1,
    March_Slots = 2,
    Encampment_Slots = 3,
    Max_Help_Time_Reduction = 4
};
VH_JSON_ENUM(StrongholdFunctions, March_Size, Max_Helps, March_Slots, Encampment_Slots, Max_Help_Time_Reduction)
enum class TreasuryFunction : std::int32_t { Maximum_Deposit = 0, Interest_Rate = 1 };
VH_JSON_ENUM(TreasuryFunction, Maximum_Deposit, Interest_Rate)
enum class StorehouseFunctions : std::int32_t {
    ResourceCapacityLimit = 0,
    ResourceProtectionLimit = 1,
    SilverProtectionLimit = 2
};
VH_JSON_ENUM(StorehouseFunctions, ResourceCapacityLimit, ResourceProtectionLimit, SilverProtectionLimit)
enum class GymnosFunction : std::int32_t { Xp_Bonus = 0, Hero_Xp_Retention = 1 };
VH_JSON_ENUM(GymnosFunction, Xp_Bonus, Hero_Xp_Retention)
enum class ResourceBuildingFunction : std::int32_t { resource_Production = 0 };
VH_JSON_ENUM(ResourceBuildingFunction, resource_Production)

// The stronghold panel's row templates.
enum class StrongholdPool : std::int32_t {
    BuildingSpecifics = 0,
    ViewAllBuildingsPrefab = 1,
    BoostsHeadingPrefab = 2,
    ActiveBoostsPrefab = 3,
    BuildingHeadingPrefab = 4,
    SwitchCastleSkinPrefab = 5
};
VH_JSON_ENUM(StrongholdPool, BuildingSpecifics, ViewAllBuildingsPrefab, BoostsHeadingPrefab, ActiveBoostsPrefab,
             BuildingHeadingPrefab, SwitchCastleSkinPrefab)

enum class GymnosPool : std::int32_t { GymnosElementPrefab = 0 };
VH_JSON_ENUM(GymnosPool, GymnosElementPrefab)

// The castle's looks; they travel as these integers.
enum class CastleSkins : std::int32_t { Default = 0, DarkStone = 1 };
VH_JSON_ENUM(CastleSkins, Default, DarkStone)

}  // namespace EnumData

namespace city {

using engine::NameOf;
using engine::ValueOfName;

}  // namespace city
