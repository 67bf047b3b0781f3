#pragma once
// The member list's endpoints and emit, and its enumerations.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/frame/api_const.h"
#include "engine/json/json_fields.h"

namespace APIConst {

inline std::string GET_ALL_MEMBERS_OF_ANY_ALLIANCE() { return OnBase("api/auth/getallmembersofanyalliance"); }
inline std::string CHANGE_THE_RANK_OF_ANY_USER() { return OnBase("api/auth/changetherankofanyuser"); }
inline std::string UPDATE_ALLIANCE() { return OnBase("api/auth/updatealliance"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr std::string_view GET_CURRENT_COORDINATE_OF_ANY_MEMBER = "getcurrentcoordinateofanymember";
inline constexpr std::string_view LEAVED_TO_ALLIANCE_FROM_SOCKET = "leavedtoalliancefromsocket";

}  // namespace SocketConst

namespace EnumData {

// What the member rows are for: the buttons each row shows and the list's title.
enum class AllianceRoles : std::int32_t {
    ViewOthersMembers = 0,
    Member = 1,
    ResourceDonation = 2,
    TroopReinforcement = 3
};
VH_JSON_ENUM(AllianceRoles, ViewOthersMembers, Member, ResourceDonation, TroopReinforcement)

// The rank headers' names.
enum class RankRomanNumerals : std::int32_t { zero = 0, I = 1, II = 2, III = 3, IV = 4, V = 5 };
VH_JSON_ENUM(RankRomanNumerals, zero, I, II, III, IV, V)

inline constexpr std::string_view kRankPrefDeux = "RankPrefDeux";
inline constexpr std::string_view kMemberPrefabDeux = "MemberPrefabDeux";

}  // namespace EnumData
