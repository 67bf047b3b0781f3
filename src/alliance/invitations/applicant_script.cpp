#include "alliance/invitations/applicant_script.h"

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/invitation_api.h"
#include "alliance/invitations/invitation_requests.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace alliance {

void ApplicantScript::Initialise(const std::string& userId, const std::string& userName, std::int32_t avatarId) {
    user_id = userId;
    if (engine::Label* name = playerNameText.TryGet()) name->SetText(userName);
    // The avatar table comes with the profiles; until then every applicant shows the same portrait.
    engine::Log("alliance: applicant {} has the avatar {}", userId, avatarId);
}

void ApplicantScript::AcceptApplicant() {
    if (const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet())
        InvitationRequests::AcceptDeclineRequest(user_id, hub->ownAllianceUIData.alliance_id,
                                                 static_cast<int>(EnumData::AllianceActionType::accept));
}

void ApplicantScript::DeclineApplicant() {
    if (const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet())
        InvitationRequests::AcceptDeclineRequest(user_id, hub->ownAllianceUIData.alliance_id,
                                                 static_cast<int>(EnumData::AllianceActionType::reject));
}

void ApplicantScript::ShowUserProfile() {
    const auto& open = AllianceHubHooks::Get().PopulateOtherUserProfileScreen;
    if (!open) {
        engine::LogWarning("alliance: no profiles yet to show {}", user_id);
        return;
    }
    open(user_id);
}

}  // namespace alliance
