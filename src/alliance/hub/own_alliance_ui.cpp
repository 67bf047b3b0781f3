/*
 * Keeps the player's membership state and the own screen's labels in step with the server. A fetch
 * leaves its handler in the hub's responseData, and the answer runs through OnMyAllianceData,
 * which fills the labels, sets inAlliance and isLeader and connects the alliance channel. Leaving
 * goes the other way: LeaveAlliance asks the player and has the hub send the request, while
 * OnAllianceLeft drops the state, timers and member ids and returns to the join list. A push that
 * the leader has left ends in OnAllianceLeft too.
 */
#include "alliance/hub/own_alliance_ui.h"

#include <string>
#include <vector>

#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/alliance_banner_script.h"
#include "city/resources/resource_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/widgets/label.h"
#include "ui/navigation/ui_node.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"

namespace alliance {
namespace {

void SetLabel(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void Info(std::string_view message) {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, "OK");
}

}  // namespace

// Reads the name back from the label instead of the record, so it is empty when the label is gone.
// LeaveAlliance sends this text along with the id.
std::string OwnAllianceUI::AllianceName() const {
    const engine::Label* name = allianceNameText.TryGet();
    return name != nullptr ? name->Text() : std::string();
}

void OwnAllianceUI::GetMyAllianceDataFromServer(std::function<void()> onLoaded) {
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    engine::Handle<AllianceManagerDeux> self(*hub);
    // The handler is set before the request goes out, so it is in place when the answer comes. It
    // holds a handle because the hub may be gone by then. onLoaded runs after an unreadable answer
    // or one without an alliance as well: the reload queue's first step waits for it and would
    // otherwise stand still.
    hub->responseData = [self, onLoaded = std::move(onLoaded)](const std::string& answer) {
        if (AllianceManagerDeux* owner = self.TryGet()) owner->ownAllianceUIData.OnMyAllianceData(answer);
        if (onLoaded) onLoaded();
    };
    hub->GetData(APIConst::GET_OWN_ALLIANCE());
}

void OwnAllianceUI::OnMyAllianceData(const std::string& answer) {
    engine::Log("alliance: own alliance {}", answer);
    // Read into a local first, so a failed read leaves the earlier ownAlliance whole.
    OwnAlliance read;
    if (const engine::JsonResult result = engine::ReadJson(answer, read); !result) {
        engine::LogWarning("alliance: the own alliance can't be read ({}); nothing changes", result.error);
        return;
    }
    ownAlliance = std::move(read);
    const OwnAllianceUnitData& data = ownAlliance.data;
    if (data._id.empty()) {
        engine::Log("NOT In any Alliance");
        return;
    }
    engine::Log("In Alliance, ID: {}", data._id);
    alliance_id = data._id;
    SetLabel(allianceNameText, data.alliance_name);
    SetLabel(allianceTagText, "[" + data.tag + "]");
    SetLabel(allianceMotoText, data.moto);
    SetLabel(leaderNameText, data.username);
    ShowBanner(data.alliance_banner);
    SetLabel(allianceStateText, data.alliance_type);
    // A first figure for the label, taken from the resource manager, or 0 without one. When the
    // power request is answered, OnGetResponseForAlliancePower writes the server's total over the
    // same label; alliance_power itself keeps this value.
    const auto* resources = city::ResourceManager::instance.TryGet();
    alliance_power = resources != nullptr ? resources->powerValue : 0;
    SetLabel(alliancePowerText, ui::SHNConverter::GetShorthandNotation(alliance_power));
    inAlliance = true;
    if (core::DashboardManager::instance().userName == data.username) isLeader = true;
    // After every answer that holds an alliance, so that a former leader loses the leader's widgets.
    if (const auto& check = AllianceHubHooks::Get().CheckLeaderShipStatus) check();
    SetLabel(totalMemberText, std::to_string(data.total_member));
    if (auto* channel = core::VHSocketManager::instance.TryGet()) channel->ConnectToAlliance();
}

void OwnAllianceUI::ShowBanner(std::int32_t bannerNumber) {
    if (AllianceBannerScript* banner = allianceBannerImage.TryGet()) banner->SetBannerOrDefault(bannerNumber);
}

void OwnAllianceUI::LeaveAlliance() {
    auto* popups = core::MakeSingleton::Popups();
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (popups == nullptr || hub == nullptr) return;
    engine::Handle<AllianceManagerDeux> self(*hub);
    // The id and name are read when the player confirms, not when the popup opens, so they are the
    // ones current at that moment.
    auto leave = [self] {
        if (AllianceManagerDeux* owner = self.TryGet()) {
            OwnAllianceUI& own = owner->ownAllianceUIData;
            owner->LeaveAllianceAPIHit(own.alliance_id, own.AllianceName());
        }
    };
    if (isLeader) {
        // The callbacks follow the order of the buttons: "New Leader" opens member management and
        // sends no leave request, "Disband" runs leave. In the popup for a plain member, leave
        // belongs to "Yes" and "No" has no callback.
        popups->LoadConfirmPopUp(
            "Are you sure you want to Leave?", "New Leader", "Disband",
            [] {
                if (const auto& manage = AllianceHubHooks::Get().MemberManageRefreshButton) {
                    manage();
                } else {
                    engine::LogWarning("alliance: no member management yet to hand the lead over in");
                }
            },
            leave);
    } else {
        popups->LoadConfirmPopUp("Are you sure you want to Leave?", "Yes", "No", leave);
    }
}

// The flags drop before the hub is looked up, so they are reset even without one. The member ids
// and timers of the old alliance go before the join list opens, and the list of alliances is
// loaded last, for a player who is now in none.
void OwnAllianceUI::OnAllianceLeft(const std::string& reason, const std::string& oldAllianceName) {
    engine::Log("Reason for leaving : {} ({})", reason, oldAllianceName);
    Info(reason);
    inAlliance = false;
    isLeader = false;
    AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet();
    if (hub == nullptr) return;
    hub->allAllianceMemberUIData.allianceMemberIDs.clear();
    ClearAllGiftClaimTimers();
    ClearAllGiveHelpToAllianceTimer();
    hub->OpenJoinList();
    if (ui::UINode* node = onAllianceLeftNode.TryGet()) node->GoNextNode();
    hub->allAllianceUIData->LoadAlliances();
}

namespace {

// Deletes the timer of every id on the list.
void DeleteEach(const std::vector<std::string>& list) {
    auto* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return;
    // A copy: each deletion takes its id out of `list`.
    const std::vector<std::string> ids = list;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const std::string& id : ids) timers->DeleteTimerWithID(id);
}

}  // namespace

// The ids leave the hub's list through the deletions, not by a clear here. Without a timer manager
// nothing is deleted and the list stays as it is.
void OwnAllianceUI::ClearAllGiftClaimTimers() {
    if (const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet())
        DeleteEach(hub->timerLists.toClaimGiftTimerIDsList);
}

void OwnAllianceUI::ClearAllGiveHelpToAllianceTimer() {
    if (const AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet())
        DeleteEach(hub->timerLists.toGiveHelpTimerIDsList);
}

void OwnAllianceUI::CheckIfOnLeaderLeftAlliance(const std::string& payload) {
    if (const engine::JsonResult read = engine::ReadJson(payload, onLeaveAllianceSocketResponseData); !read) {
        engine::LogWarning("alliance: a leave can't be read ({}); dropped", read.error);
        return;
    }
    const OnLeaveAllianceSocketResponseData& left = onLeaveAllianceSocketResponseData;
    // The empty test matters before an own alliance has been read: the stored leader id is then
    // "", and a push with an empty user_id would compare equal and count as a disband.
    if (!ownAlliance.data.user_id.empty() && left.user_id == ownAlliance.data.user_id) {
        // Sent before OnAllianceLeft, with the name from the push, while this player's own state
        // still stands.
        if (auto* channel = core::VHSocketManager::instance.TryGet()) channel->OnAllianceLeftEmit(left.alliance);
        OnAllianceLeft("Your alliance " + left.alliance + " has been disbanded", left.alliance);
        return;
    }
    engine::Log("Member {} left alliance.", left.username);
    // Another member's leaving touches just the listing; inAlliance, isLeader and the labels stay.
    if (const auto& remove = AllianceHubHooks::Get().DeletePlayerFromMemberListing) remove(left.user_id);
}

void OwnAllianceUI::OnMailSentToAllAllianceResponse(const std::string& answer) {
    if (const engine::JsonResult read = engine::ReadJson(answer, sentMailToAllResponseData); !read)
        engine::LogWarning("alliance: the mail answer can't be read ({})", read.error);
    Info("Sent mail to all your members in alliance");
}

}  // namespace alliance
