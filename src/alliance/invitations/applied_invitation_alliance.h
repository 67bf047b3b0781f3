#pragma once
// A row of the player's own applications: the alliance applied to, its leader and tag, and Cancel.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace alliance {

class AppliedInvitationAlliance final : public engine::CloneableComponent<AppliedInvitationAlliance> {
public:
    engine::Handle<engine::Label> leaderNameText;
    engine::Handle<engine::Label> allianceNameText;
    engine::Handle<engine::Label> tagText;
    std::string alliance_id;

    void Initialise(const std::string& leaderName, const std::string& allianceName, const std::string& tagName,
                    const std::string& allianceId);
    // Withdraws the application; the row goes only when the server says it was cancelled.
    void DeclineApplication();
};

}  // namespace alliance
