/*
 * Loads and shows the two invitation tabs, and sends the player's invitations to others. The tab
 * and page buttons store the wanted tab and page, then send the request; OnInvites compares those
 * of the answer with the stored ones, drops a mismatch, and otherwise swaps that tab's rows for
 * new pooled ones. Both tabs share one page pointer and one page count, while each has its own row
 * map and labels. Single rows leave through the Delete methods, without a new page load.
 */
#include "alliance/invitations/alliance_invite_ui.h"

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/applied_invitation_alliance.h"
#include "alliance/invitations/received_invitation_in_alliance.h"
#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/url_encode.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/navigation/object_pool.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

void Info(std::string_view message, std::string_view button = "OK") {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, button);
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

// Takes every row of a tab back to the pool.
template <class Row>
void ReturnAll(engine::OrderedMap<engine::Handle<Row>>& rows) {
    // A handle whose row is gone is skipped. The map is emptied either way, since AddRow takes a
    // key left behind for a row already shown.
    for (const auto& [id, row] : rows) {
        if (Row* shown = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(shown->Owner());
    }
    rows.clear();
}

// One row of the answer into its tab, once for each alliance id.
template <class Row>
void AddRow(engine::OrderedMap<engine::Handle<Row>>& rows, std::string_view templateName,
            const AllianceInvitesSRUnitData& entry) {
    if (rows.contains(entry.alliance_id)) {
        engine::Log("alliance: {} is listed twice; shown once", entry.alliance_id);
        return;
    }
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    ui::ObjectPool* pool = hub != nullptr ? hub->alliancePool.TryGet() : nullptr;
    engine::Object* object = pool != nullptr ? pool->GetObjectFromPool(templateName) : nullptr;
    Row* row = object != nullptr ? object->GetComponent<Row>() : nullptr;
    if (row == nullptr) return;
    const Alliancedata& alliance = entry.alliancedata;
    // The order is leader, alliance, tag, id. AppliedInvitationAlliance takes all four as strings,
    // so a swapped pair would still compile.
    row->Initialise(alliance.userdata.username, alliance.alliance_name, alliance.tag, entry.alliance_id);
    rows.emplace(entry.alliance_id, engine::Handle<Row>(*row));
}

}  // namespace

// Callers must set allianceInvitationPointers and the tab before this call. Unlike the applicants'
// fetch, it stores the page in requiredPage alone, and OnInvites drops an answer whose page
// differs from allianceInvitationPointers.
void AllianceInviteUI::GetSentRecievedInvites(std::int32_t pointer) {
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    const EnumData::InvitesAlliance tab = currentInviteTypeIntSelected;
    engine::Handle<AllianceManagerDeux> self(*hub);
    // The tab is copied now, so an answer that comes after a switch of tabs is still judged by the
    // tab it was asked for.
    hub->responseData = [self, pointer, tab](const std::string& answer) {
        if (AllianceManagerDeux* owner = self.TryGet()) owner->allianceInviteUIData->OnInvites(pointer, tab, answer);
    };
    requiredPage = pointer;
    hub->GetData(engine::WithQuery(APIConst::GET_INVITES(), {{"page", std::to_string(pointer)},
                                                             {"pagesize", std::to_string(kPageSize)},
                                                             {"status", std::to_string(static_cast<int>(tab))}}));
}

void AllianceInviteUI::OnInvites(std::int32_t page, EnumData::InvitesAlliance tab, const std::string& answer) {
    // The page and tab this answer's own request asked for, against the ones wanted now.
    if (page != allianceInvitationPointers || tab != currentInviteTypeIntSelected) {
        engine::Log("alliance: an invitation page came after another was asked for; dropped");
        return;
    }
    // Read apart from the stored data, so a failed read changes neither rows nor counters.
    AllianceInvitesSRData read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the invitations can't be read ({}); the list stays", result.error);
        return;
    }
    allianceInvitationData = std::move(read);
    totalInvites = allianceInvitationData.total_request;
    // Rounds up: 23 invitations make (23 + 9) / 10 = 3 pages, and none make 0.
    maxInvitePointer = (totalInvites + kPageSize - 1) / kPageSize;
    // Page 3 reads "21-30", from 10 * 3 - 9 to 10 * 3. The 9 is kPageSize less one, so the two
    // have to change together. The range names the page's places, not the number of rows that
    // came.
    const std::string counter = std::to_string(kPageSize * page - 9) + "-" + std::to_string(kPageSize * page);
    // The tab "none" matches neither branch: it would renew the stored data and the page count,
    // but no rows or labels.
    if (tab == EnumData::InvitesAlliance::sentInvites) {
        ReturnAll(appliedScriptDic);
        SetText(startFinishSentInvitesPageIndexText, counter);
        SetText(totalAllianceSentInvitesText, std::to_string(allianceInvitationData.total_request));
        for (const AllianceInvitesSRUnitData& entry : allianceInvitationData.data)
            AddRow(appliedScriptDic, EnumData::kAppliedInvitationAlliance, entry);
    } else if (tab == EnumData::InvitesAlliance::receivedInvites) {
        ReturnAll(receivedAllianceInvitationScriptDic);
        SetText(startFinishReceivedInvitesPageIndexText, counter);
        SetText(totalAllianceReceivedInvitesText, std::to_string(allianceInvitationData.total_request));
        for (const AllianceInvitesSRUnitData& entry : allianceInvitationData.data)
            AddRow(receivedAllianceInvitationScriptDic, EnumData::kReceivedInvitationInAlliance, entry);
    }
}

void AllianceInviteUI::ReceivedInvites() {
    // Page and tab are set first, because the request copies the tab and the answer is checked
    // against both. From here on, a late answer for the other tab no longer matches and is
    // dropped.
    allianceInvitationPointers = 1;
    currentInviteTypeIntSelected = EnumData::InvitesAlliance::receivedInvites;
    GetSentRecievedInvites(1);
}

void AllianceInviteUI::AppliedRequests() {
    allianceInvitationPointers = 1;
    currentInviteTypeIntSelected = EnumData::InvitesAlliance::sentInvites;
    GetSentRecievedInvites(1);
}

void AllianceInviteUI::LoadNextInvites() {
    // Until a first answer has been read maxInvitePointer is 0, so Next stops here and sends
    // nothing.
    if (allianceInvitationPointers >= maxInvitePointer) {
        Info("No more alliance invite sent pages to display");
        return;
    }
    // Moves the stored pointer before the call, so that the request and the later check in
    // OnInvites see the same page.
    GetSentRecievedInvites(++allianceInvitationPointers);
}

void AllianceInviteUI::LoadPreviousInvites() {
    if (minInvitePointer >= allianceInvitationPointers) {
        Info("you are in first alliance sent invites page");
        return;
    }
    GetSentRecievedInvites(--allianceInvitationPointers);
}

void AllianceInviteUI::SendInvitationToAlliance(const std::string& username) {
    const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    // No handler: the server's word shows in the pipeline's popup, and no other request's handler hears it.
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(APIConst::SEND_INVITATION(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  {{"username", username}, {"alliance_id", hub->ownAllianceUIData.alliance_id}},
                                  [](const std::string&) {});
}

// Takes out one row and does nothing for an id that has none. The total, the page count and the
// labels wait for the next page's answer.
void AllianceInviteUI::DeleteReceivedInvites(const std::string& alliance_id) {
    const auto found = receivedAllianceInvitationScriptDic.find(alliance_id);
    if (found == receivedAllianceInvitationScriptDic.end()) return;
    if (ReceivedInvitationInAlliance* row = found->second.TryGet()) ui::ObjectPool::ReturnObjectToPool(row->Owner());
    receivedAllianceInvitationScriptDic.erase(found);
}

void AllianceInviteUI::DeleteAppliedInvites(const std::string& alliance_id) {
    const auto found = appliedScriptDic.find(alliance_id);
    if (found == appliedScriptDic.end()) return;
    if (AppliedInvitationAlliance* row = found->second.TryGet()) ui::ObjectPool::ReturnObjectToPool(row->Owner());
    appliedScriptDic.erase(found);
}

void AllianceInviteUI::OnInvitationAcceptedRejectedCallback(const std::string& json, const std::string& alliance_id) {
    engine::JsonEnvelope read;
    if (!engine::ReadJson(json, read)) engine::LogWarning("alliance: the invitation's answer can't be read");
    if (read.message == "Successfully accepted!") {
        Info("You successfully accepted invite to the alliance!");
    } else if (read.message == "rejected") {
        Info("You successfully rejected invite to the alliance");
    }
    // The row goes for every outcome, so also when the message matched neither text.
    DeleteReceivedInvites(alliance_id);
}

}  // namespace alliance
