#pragma once
// The reports' enumerations: which list a report belongs to (its name is the "type" of a delete), the player's
// side in a battle, and the row templates of the battle popup.

#include <cstdint>

#include "engine/json/json_fields.h"

namespace EnumData {

// The third spelling is the server's.
enum class ReportType : std::int32_t { Scout = 0, AttackReports = 1, GathringReports = 2 };
VH_JSON_ENUM(ReportType, Scout, AttackReports, GathringReports)

enum class UserInWarState : std::int32_t { Attacker = 0, Defender = 1 };
VH_JSON_ENUM(UserInWarState, Attacker, Defender)

enum class ReportPool : std::int32_t {
    AttackerTroopCompositionPrefab = 0,
    DefenderTroopCompositionPrefab = 1,
    AttackerTroopCasualtiesPrefab = 2,
    DefenderTroopCasualtiesPrefab = 3,
    AttackerTroopHospitalisedPrefab = 4,
    DefenderTroopHospitalisedPrefab = 5,
};
VH_JSON_ENUM(ReportPool, AttackerTroopCompositionPrefab, DefenderTroopCompositionPrefab, AttackerTroopCasualtiesPrefab,
             DefenderTroopCasualtiesPrefab, AttackerTroopHospitalisedPrefab, DefenderTroopHospitalisedPrefab)

}  // namespace EnumData
