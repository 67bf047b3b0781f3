#pragma once
// The alliance's endpoints, its socket events and emits, and its enumerations.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_OWN_ALLIANCE() { return OnBase("api/auth/getownalliance"); }
inline std::string GET_ALL_ALLIANCE() { return OnBase("api/auth/getallalliance"); }
inline std::string ADD_ALLIANCE() { return OnBase("api/auth/addalliance"); }
inline std::string JOIN_OR_REQUEST_ALLIANCE() { return OnBase("api/auth/forjoinandrequestintoalliance"); }
inline std::string LEAVE_ALLIANCE() { return OnBase("api/auth/leaveanyalliance"); }
inline std::string KICK_OUT_OF_ALLIANCE() { return OnBase("api/auth/kickouttoanyonefromalliance"); }
inline std::string SEND_MAIL_TO_ALL() { return OnBase("api/auth/sendmailtoall"); }
inline std::string GET_ALL_COMMENTS() { return OnBase("api/auth/getallcomments"); }
inline std::string DELETE_COMMENTS() { return OnBase("api/auth/deletecomments"); }

}  // namespace APIConst

namespace SocketConst {

inline constexpr std::string_view ACTION_RECEIVE_AFTER_BEING_HELPED_BY_ALLIANCE_MEMBER = "informforalliancehelp";
inline constexpr std::string_view ACTION_RECEIVE_AFTER_ACCEPTANCE = "accepttherequesttojoinalliance";

}  // namespace SocketConst

namespace EnumData {

// The alliance screens' row templates, by name in the hub's pool.
enum class AlliancePool : std::uint8_t { JoinAlliancePrefab = 0, CommentPrefabDeux = 1 };
inline constexpr std::string_view kJoinAlliancePrefab = "JoinAlliancePrefab";
inline constexpr std::string_view kCommentPrefabDeux = "CommentPrefabDeux";

// How players get in: at once, or by applying. Travels and is stored as its name.
enum class AllianceType : std::uint8_t { open = 0, close = 1 };
inline constexpr std::string_view kAllianceTypeOpen = "open";
inline constexpr std::string_view kAllianceTypeClose = "close";

}  // namespace EnumData
