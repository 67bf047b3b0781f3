/*
 * Fills one applicant's row and turns its buttons into calls elsewhere: Accept and Decline send
 * the row's user_id with the hub's alliance id, and the profile opens through a hook. Initialise
 * has to run first, because the other methods rely on the user_id it stores.
 */
#include "alliance/invitations/applicant_script.h"

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/invitation_api.h"
#include "alliance/invitations/invitation_requests.h"
#include "art/icons/icons.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "messaging/profile_hooks.h"

namespace alliance {

void ApplicantScript::Initialise(const std::string& userId, const std::string& userName, std::int32_t avatarId) {
    // Id and name are set before the avatar is looked up, so a row without a picture still answers
    // for the right player.
    user_id = userId;
    if (engine::Label* name = playerNameText.TryGet()) name->SetText(userName);
    // An avatar that the profiles' table lacks keeps the row's own portrait.
    const auto& avatarIcon = messaging::ProfileHooks::Get().avatarIcon;
    // An unset hook is treated like an avatar without a picture: both give an empty name.
    const std::string icon = avatarIcon ? avatarIcon(avatarId) : std::string();
    if (icon.empty()) {
        engine::Log("alliance: applicant {} has the avatar {}, which has no picture", userId, avatarId);
        return;
    }
    if (engine::Image* picture = player_avatar_image.TryGet()) picture->sprite = art::Icons::Shared().Get(icon);
}

// Sends the status 1, where DeclineApplicant sends 0. The row is not removed here;
// AllianceApplicantUI::OnRequestAcceptDeclineCallback does that with the answer.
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
