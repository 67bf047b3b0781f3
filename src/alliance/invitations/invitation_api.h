#pragma once
// The endpoints of invitations and applications, the lists' kinds and the row templates' names.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_INVITES() { return OnBase("api/auth/getallrequesttojoinintoalliance"); }
inline std::string CANCEL_APPLICATION() { return OnBase("api/auth/canceltherequest"); }
inline std::string GET_APPLICANTS() { return OnBase("api/auth/getallrequestofmemberforjointhealliance"); }
inline std::string ANSWER_INVITATION() { return OnBase("api/auth/forinvitationacceptorreject"); }
inline std::string ANSWER_APPLICANT() { return OnBase("api/auth/requestacceptorreject"); }
// Not under "api/auth/": the server takes invitations at its base address, with the token all the same.
inline std::string SEND_INVITATION() { return OnBase("sendinvitationtoanyotheruser"); }

}  // namespace APIConst

namespace EnumData {

// Which invitation list; the number travels as "status".
enum class InvitesAlliance : std::uint8_t { receivedInvites = 0, none = 1, sentInvites = 2 };
// A leader's or an invited player's answer; the number travels as "status".
enum class AllianceActionType : std::uint8_t { reject = 0, accept = 1 };

inline constexpr std::string_view kAppliedInvitationAlliance = "AppliedInvitationAlliance";
inline constexpr std::string_view kReceivedInvitationInAlliance = "ReceivedInvitationInAlliance";
inline constexpr std::string_view kApplicantPrefabDeux = "ApplicantPrefabDeux";

}  // namespace EnumData
