// The invitation and application rows: what they show, and what their buttons send.
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/alliance_invite_ui.h"
#include "alliance/invitations/applied_invitation_alliance.h"
#include "alliance/invitations/invitation_requests.h"
#include "alliance/invitations/received_invitation_in_alliance.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/widgets/label.h"

namespace alliance {
namespace {

// Shared by both kinds of row. Each label is tested on its own, so a row that lacks one still
// fills the others.
void Fill(engine::Handle<engine::Label>& leader, engine::Handle<engine::Label>& name,
          engine::Handle<engine::Label>& tag, const std::string& leaderName, const std::string& allianceName,
          const std::string& tagName) {
    if (engine::Label* shown = leader.TryGet()) shown->SetText(leaderName);
    if (engine::Label* shown = name.TryGet()) shown->SetText(allianceName);
    // A tag of ABC is shown as [ABC]; the brackets belong to the label alone and are not part of
    // the stored tag.
    if (engine::Label* shown = tag.TryGet()) shown->SetText("[" + tagName + "]");
}

}  // namespace

// Must run before the buttons are used, and again whenever the row is given another alliance: the
// id kept here is what Accept and Decline send.
void ReceivedInvitationInAlliance::Initialise(const std::string& leaderName, const std::string& allianceName,
                                              const std::string& tag, const std::string& allianceId) {
    Fill(leaderNameText, allianceNameText, tagText, leaderName, allianceName, tag);
    alliance_id = allianceId;
}

// The row does not change itself here. The answer goes to the invite screen's
// OnInvitationAcceptedRejectedCallback together with this row's alliance id.
void ReceivedInvitationInAlliance::AcceptInvite() {
    InvitationRequests::AcceptOrRejectInvitationToGetIntoAlliance(
        static_cast<int>(EnumData::AllianceActionType::accept), alliance_id);
}

void ReceivedInvitationInAlliance::DeclineInvite() {
    InvitationRequests::AcceptOrRejectInvitationToGetIntoAlliance(
        static_cast<int>(EnumData::AllianceActionType::reject), alliance_id);
}

void AppliedInvitationAlliance::Initialise(const std::string& leaderName, const std::string& allianceName,
                                           const std::string& tagName, const std::string& allianceId) {
    Fill(leaderNameText, allianceNameText, tagText, leaderName, allianceName, tagName);
    alliance_id = allianceId;
}

// Uses the hub's answer slot and GetData, unlike the two answers to an invitation, so without a
// hub nothing is sent.
void AppliedInvitationAlliance::DeclineApplication() {
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    const engine::Handle<AppliedInvitationAlliance> self(*this);
    // Copied so that the callback removes the application it was sent for, even if the row is
    // filled anew or destroyed in the meantime.
    const std::string allianceId = alliance_id;
    // The slot is filled before GetData runs, so the callback is in place whenever the answer
    // comes. Assigning it replaces the callback that was there.
    hub->responseData = [self, allianceId](const std::string& answer) {
        // The decision below rests on the message text; the success flag is read but not
        // consulted.
        CancelRequestToJoinAllianceResponse read;
        if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
            engine::LogWarning("alliance: the cancel's answer can't be read ({}); the row stays", result.error);
            return;
        }
        // The server's spelling; any other word leaves the application standing.
        if (read.message != "Successfully cancelled!") return;
        // The hub is fetched again here because it may have closed while the request was under
        // way.
        if (AllianceManagerDeux* owner = AllianceManagerDeux::instance.TryGet())
            owner->allianceInviteUIData->DeleteAppliedInvites(allianceId);
    };
    // A cancel is a GET, as the server takes it.
    hub->GetData(engine::WithQuery(APIConst::CANCEL_APPLICATION(), {{"alliance_id", alliance_id}}));
}

}  // namespace alliance
