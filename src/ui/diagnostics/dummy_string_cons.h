#pragma once
// Placeholder texts in the shape of the alliance answers, for trying the alliance screens without a server.

#include <string>

#include "engine/json/json_fields.h"

namespace ui {

struct DummyStringCons {
    std::string ownAllianceJsonString = "ik";
    std::string allAllianceJsonstring = "x";
    std::string allianceMembersJsonString = "y";
    std::string allianceCommentJsonString = "l";
    std::string allianceAppliedRequestsString = "sa";
    std::string allianceInvitationReceivedString = "dsa";
    std::string allianceApplicantString = "sa";
    std::string onJoinedAllianceString = "sa";
};
VH_JSON_FIELDS(DummyStringCons, ownAllianceJsonString, allAllianceJsonstring, allianceMembersJsonString,
               allianceCommentJsonString, allianceAppliedRequestsString, allianceInvitationReceivedString,
               allianceApplicantString, onJoinedAllianceString)

}  // namespace ui
