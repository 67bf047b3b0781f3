#pragma once
// The timer engine's vocabulary. `CancelTimerTypes` names travel to the server as the cancel's "type", and a
// `TimersPool` name is the name of the row template a building screen takes its timer row from.

#include <cstdint>

#include "engine/json/json_fields.h"

namespace EnumData {

// Which view a timer has, and so how it is added and removed.
enum class MasterTimerTypes : std::int32_t { BaseViewTimer = 0, CastleViewTimers = 1, KingdomViewTimers = 2 };
VH_JSON_ENUM(MasterTimerTypes, BaseViewTimer, CastleViewTimers, KingdomViewTimers)

// The activity a cancel undoes.
enum class CancelTimerTypes : std::int32_t { Researching = 0, TroopTraining = 1, BuildingConstruction = 2 };
VH_JSON_ENUM(CancelTimerTypes, Researching, TroopTraining, BuildingConstruction)

// The activity of a timer shown inside a city building.
enum class CastleViewTimer : std::int32_t { Research = 0, Healing = 1, TroopTraining = 2, Forging = 3 };
VH_JSON_ENUM(CastleViewTimer, Research, Healing, TroopTraining, Forging)

// The named timer rows: the list row with a bar, the alliance-help row, and the row inside a building screen.
enum class TimersPool : std::int32_t {
    ProgressBar = 0,
    AllianceHelpTimerProgressBar = 1,
    BuildingScreenTimerPrefab = 2
};
VH_JSON_ENUM(TimersPool, ProgressBar, AllianceHelpTimerProgressBar, BuildingScreenTimerPrefab)

// Kept for the records that name them; they have no values.
enum class CanceltimerTypes : std::int32_t {};
enum class TimerTypes : std::int32_t {};
enum class TimerScenes : std::int32_t {};

// The marches' own enumerations, defined with the marches; a march timer only carries them.
enum class MarchTimerTypes : std::int32_t;
enum class MarchMasterTypes : std::int32_t;

}  // namespace EnumData
