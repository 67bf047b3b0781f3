#pragma once
// A row of the received invitations: the alliance that invites, its leader and tag, and Accept and Decline.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace alliance {

class ReceivedInvitationInAlliance final : public engine::CloneableComponent<ReceivedInvitationInAlliance> {
public:
    engine::Handle<engine::Label> leaderNameText;
    engine::Handle<engine::Label> allianceNameText;
    engine::Handle<engine::Label> tagText;
    std::string alliance_id;

    void Initialise(const std::string& leaderName, const std::string& allianceName, const std::string& tag,
                    const std::string& allianceId);
    void AcceptInvite();
    void DeclineInvite();
};

}  // namespace alliance
