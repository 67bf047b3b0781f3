#pragma once
// Offline sample answers of the alliance screens, read from the packed text files ("text/OwnAllianceData.txt"
// and nine more) when it wakes. A file that is missing leaves its text empty, and says so in the log.

#include <string>

#include "engine/scene/component.h"

namespace ui {

class TextFileGenerator final : public engine::Component {
public:
    std::string classString;  // a fresh DummyStringCons as JSON
    std::string ownAllianceJsonString;
    std::string allAllianceJsonstring;
    std::string allianceMembersJsonString;
    std::string allianceCommentJsonString;
    std::string allianceAppliedRequestsString;
    std::string allianceInvitationReceivedString;
    std::string allianceApplicantString;
    std::string onJoinedAllianceString;
    std::string onCreatedAllianceString;
    std::string onLeaveAllianceString;

    void Awake() override;
};

}  // namespace ui
