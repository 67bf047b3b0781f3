/*
 * Sends an invited player's answer to an alliance and a leader's answer to an applicant, each as
 * text form fields with the login token. The id that the screen needs comes back with the raw
 * answer, since the callback carries it along. The hub is looked up when the answer arrives, so an
 * answer that comes after the hub is gone is dropped.
 */
#include "alliance/invitations/invitation_requests.h"

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/alliance_applicant_ui.h"
#include "alliance/invitations/alliance_invite_ui.h"
#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"

namespace alliance {

// The id is captured by value: the caller passes a row's own member, which may change or go before
// the answer comes.
void InvitationRequests::AcceptOrRejectInvitationToGetIntoAlliance(int status, const std::string& alliance_id) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(
        APIConst::ANSWER_INVITATION(), APIConst::TOKEN_HEADER, pipeline.logInToken,
        {{"status", std::to_string(status)}, {"alliance_id", alliance_id}}, [alliance_id](const std::string& answer) {
            if (AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet())
                hub->allianceInviteUIData->OnInvitationAcceptedRejectedCallback(answer, alliance_id);
        });
}

// Both ids are plain strings, so swapping them still compiles; the applicant's id is the one
// handed back to the applicant screen.
void InvitationRequests::AcceptDeclineRequest(const std::string& other_user_id, const std::string& alliance_id,
                                              int status) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(
        APIConst::ANSWER_APPLICANT(), APIConst::TOKEN_HEADER, pipeline.logInToken,
        {{"other_user_id", other_user_id}, {"status", std::to_string(status)}, {"alliance_id", alliance_id}},
        [other_user_id](const std::string& answer) {
            if (AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet())
                hub->allianceApplicantUIData->OnRequestAcceptDeclineCallback(answer, other_user_id);
        });
}

}  // namespace alliance
