#pragma once
// The reinforcement's endpoints and the embassy's enumerations.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/frame/api_const.h"
#include "engine/json/json_fields.h"

namespace APIConst {

inline std::string SCHEDULE_FOR_TROOP_REINFORCEMENT() { return OnBase("api/auth/schedulefortroopreinforcement"); }
inline std::string GET_ALL_DONATED_OR_RECEIVED_TROOPS() {
    return OnBase("api/auth/getalldonatedorreceivedtroopsdetails");
}
inline std::string TAKE_BACK_OR_SEND_BACK_TROOPS() {
    return OnBase("api/auth/takebackorrecallorsendbackthetroopsfromenforcement");
}

}  // namespace APIConst

namespace EnumData {

// What an embassy row's button does, sent as its name.
enum class EmbassyAction : std::int32_t { takeback = 3, sendback = 4 };
VH_JSON_ENUM(EmbassyAction, takeback, sendback)

enum class EmbassyPool : std::int32_t { EmbassyPrefab = 0, BuildingBenefitsPrefab = 1 };
VH_JSON_ENUM(EmbassyPool, EmbassyPrefab, BuildingBenefitsPrefab)

inline constexpr std::string_view kTroopSelectionPrefab = "TroopSelectionPrefab";

}  // namespace EnumData
