#pragma once
// The invitation screen's data: the invitations the player received and the player's own applications to closed
// alliances, as two tabs of one screen that share one page pointer, 10 to a page. The hub holds one.

#include <cstdint>
#include <string>

#include "alliance/invitations/invitation_api.h"
#include "alliance/invitations/invitation_records.h"
#include "engine/base/handle.h"
#include "engine/json/json_fields.h"

namespace engine {
class Label;
}

namespace alliance {

class AppliedInvitationAlliance;
class ReceivedInvitationInAlliance;

class AllianceInviteUI {
public:
    static constexpr std::int32_t kPageSize = 10;

    std::int32_t allianceInvitationPointers = 1;  // the page shown or asked for, of either tab
    engine::Handle<engine::Label> totalAllianceSentInvitesText;
    engine::Handle<engine::Label> startFinishSentInvitesPageIndexText;
    engine::Handle<engine::Label> totalAllianceReceivedInvitesText;
    engine::Handle<engine::Label> startFinishReceivedInvitesPageIndexText;
    AllianceInvitesSRData allianceInvitationData;
    engine::OrderedMap<engine::Handle<AppliedInvitationAlliance>> appliedScriptDic;  // by alliance id
    engine::OrderedMap<engine::Handle<ReceivedInvitationInAlliance>> receivedAllianceInvitationScriptDic;
    std::int32_t requiredPage = 1;
    EnumData::InvitesAlliance currentInviteTypeIntSelected = EnumData::InvitesAlliance::receivedInvites;
    std::int32_t totalInvites = 0;
    std::int32_t maxInvitePointer = 0;
    std::int32_t minInvitePointer = 1;

    void GetSentRecievedInvites(std::int32_t pointer);
    // The tabs: page 1 of the received invitations or of the own applications.
    void ReceivedInvites();
    void AppliedRequests();
    void LoadNextInvites();
    void LoadPreviousInvites();

    // Invites a player into the own alliance; the server's word is the only answer.
    void SendInvitationToAlliance(const std::string& username);
    void DeleteReceivedInvites(const std::string& alliance_id);
    void DeleteAppliedInvites(const std::string& alliance_id);
    void OnInvitationAcceptedRejectedCallback(const std::string& json, const std::string& alliance_id);
    // A page's answer, with the page and the tab its request asked for.
    void OnInvites(std::int32_t page, EnumData::InvitesAlliance tab, const std::string& answer);
};

}  // namespace alliance
