#pragma once
// The army's vocabulary for troops. A troop row's `troop_type` and `troop_tier_name` travel as these names,
// spelt as the server spells them ("CALVARY", "SEIGE").

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/json/json_enum_names.h"
#include "engine/json/json_fields.h"

namespace EnumData {

enum class TroopType : std::int32_t { INFANTRY = 0, CALVARY = 1, RANGED = 2, SEIGE = 3, TRAPS = 4 };
VH_JSON_ENUM(TroopType, INFANTRY, CALVARY, RANGED, SEIGE, TRAPS)

enum class TroopTierType : std::int32_t { PEASANTS = 0, COMMONERS = 1, MERCENARIES = 2, KNIGHTS = 3 };
VH_JSON_ENUM(TroopTierType, PEASANTS, COMMONERS, MERCENARIES, KNIGHTS)

// Which screen asked for the trained-troop inventory; the one parser hands the answer to it.
enum class GetTrainedTroopsDataFrom : std::int32_t {
    AttackScreen = 0,
    TroopScreen = 1,
    MasterTroopTraining = 2,
    TroopDonationScreen = 3,
    StrongholdScreen = 4
};
VH_JSON_ENUM(GetTrainedTroopsDataFrom, AttackScreen, TroopScreen, MasterTroopTraining, TroopDonationScreen,
             StrongholdScreen)

// Which screen owns a troop-count selector row.
enum class TroopPrefState : std::int32_t { none = 0, attackScreen = 1, hospitalScreen = 2, troopDonationScreen = 3 };
VH_JSON_ENUM(TroopPrefState, none, attackScreen, hospitalScreen, troopDonationScreen)

// The row templates of the troop roster: a type's header and one kind under it.
enum class MasterTrainerPool : std::int32_t { TroopTypePrefab = 0, SelectedTroopTypePrefab = 1 };
VH_JSON_ENUM(MasterTrainerPool, TroopTypePrefab, SelectedTroopTypePrefab)

// The position of a barracks' training capacity among its building parameters.
enum class BarrackFunction : std::int32_t { Total_Train_Troops = 0 };
VH_JSON_ENUM(BarrackFunction, Total_Train_Troops)

// The position of the wall's trap capacity among its building parameters.
enum class WallFunctions : std::int32_t { Trap_capacity = 0 };
VH_JSON_ENUM(WallFunctions, Trap_capacity)

inline std::optional<TroopType> TroopTypeOfName(std::string_view name) { return engine::ValueOfName<TroopType>(name); }
inline std::optional<TroopTierType> TroopTierOfName(std::string_view name) {
    return engine::ValueOfName<TroopTierType>(name);
}

}  // namespace EnumData
