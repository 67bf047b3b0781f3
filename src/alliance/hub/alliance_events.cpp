/*
 * Turns the alliance's socket pushes into changes of the hub's data, calls of the hub hooks and
 * info popups. The four socket entry points take the first argument of the event as text and stop
 * when it is empty. An action is read in two passes: OnAction reads the payload for its action
 * word and finds the matching table row, and that row's handler gets the same text to read into a
 * record of its own kind. Except for a help, the records are static and describe only the latest
 * payload of their kind. Without a hub or the needed hook, that part of the work is skipped.
 */
#include "alliance/hub/alliance_events.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_event.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

// Null while no hub exists, so the handlers test it before they touch alliance data.
AllianceManagerDeux* Hub() { return AllianceManagerDeux::instance.TryGet(); }
const std::string& MyId() { return core::DashboardManager::instance().logIn_id; }

void Info(std::string_view message) {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, "OK");
}

// Each payload is read into its kept record afresh: a key this payload lacks must not keep the last one's value
// (a rank change would take an earlier hand-over for its own, an action without a word would repeat the last).
template <class Record>
bool Read(std::string_view what, const std::string& payload, Record& record) {
    record = Record{};
    // Two kinds of trouble are told apart here: text that can't be read at all, and single values
    // that had to be skipped. Both drop the payload. After false the record may be partly filled,
    // so a caller has to return without using it.
    const engine::JsonResult read = engine::ReadJson(payload, record);
    if (!read) {
        engine::LogWarning("alliance: {} can't be read ({}); dropped", what, read.error);
        return false;
    }
    // A kept record would act on the previous payload's value where this one's can't be used.
    if (read.skipped > 0) {
        engine::LogWarning("alliance: {} has {} unusable values; dropped", what, read.skipped);
        return false;
    }
    return true;
}

// An empty result stands for an event without arguments as well as for a first argument that is
// itself empty, and the callers stop on both. The text is returned as its own string, so it can be
// passed on without the event.
std::string FirstArg(std::string_view handler, const engine::SocketIoEvent& event) {
    core::VHSocketManager::LogHandler(handler, &event);
    if (event.ArgCount() == 0) {
        engine::LogWarning("alliance: {} came without a payload; dropped", handler);
        return {};
    }
    return std::string(event.Arg(0));
}

void OnJoined(const std::string& payload) {
    if (AllianceManagerDeux* hub = Hub()) hub->allAllianceUIData->GetOnJoinedAllianceResponse(payload);
}
void OnUpdated(const std::string& payload) {
    // The payload goes on unparsed: reading it is left to the hook, unlike the actions that fill a
    // record here first.
    if (const auto& updated = AllianceHubHooks::Get().OnAllianceUpdated) {
        updated(payload);
    } else {
        engine::LogWarning("alliance: no member screens yet to take the alliance's update");
    }
}
void OnLeft(const std::string& payload) {
    if (AllianceManagerDeux* hub = Hub()) hub->ownAllianceUIData.CheckIfOnLeaderLeftAlliance(payload);
}
void OnApproved(const std::string& payload) {
    Info("Applicant got approved");
    AllianceEvents::OnApplicationApproved(payload);
}

// The action words and what each does; a word not listed does nothing.
struct Action {
    std::string_view type;
    void (*handle)(const std::string& payload);
};
// The count 11 and the rows belong together. If a row went and the count stayed, the array would
// end in an entry with an empty word and a null handler, which an action without a word would
// match and call.
const std::array<Action, 11> kActions{{
    {"joined", OnJoined},
    {"accepted", [](const std::string&) { Info("User has been accepted"); }},
    {"removed", [](const std::string&) { Info("User has been removed"); }},
    {"rejected", [](const std::string&) { Info("User has been rejected"); }},
    {"OnAllianceUpdate", OnUpdated},
    {"kicked", AllianceEvents::OnUserKickedOutOfAlliance},
    {"canceltheinvitation", AllianceEvents::OnApplicationCancelled},
    {"RequestForJoin", AllianceEvents::OnApplicationReceivedOfNewJoinee},
    {"requestacceptedofanyuserintoalliance", OnApproved},
    {"leaved", OnLeft},
    {"rankupgrade", AllianceEvents::OnUserRankUpgradeOrDegrade},
}};

}  // namespace

void AllianceEvents::OnAllianceActionReceived(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    const std::string payload = FirstArg("OnAllianceActionReceived", event);
    if (!payload.empty()) OnAction(payload);
}

// Words are compared exactly, case included, and the first match ends the search. For "kicked" the
// loop stops at the sixth row, and OnUserKickedOutOfAlliance then reads the whole payload into
// userKicked; allianceResponseType serves only to pick the row.
void AllianceEvents::OnAction(const std::string& payload) {
    if (!Read("an alliance action", payload, allianceResponseType)) return;
    for (const Action& action : kActions) {
        if (action.type == allianceResponseType.type) {
            action.handle(payload);
            return;
        }
    }
    engine::Log("alliance: the action \"{}\" needs nothing here", allianceResponseType.type);
}

void AllianceEvents::OnApplicationReceivedOfNewJoinee(const std::string& payload) {
    if (!Read("an application", payload, applicationReceived)) return;
    if (const auto& add = AllianceHubHooks::Get().AddApplicant)
        add(applicationReceived.user_id, applicationReceived.username, applicationReceived.sender_avatar);
}

void AllianceEvents::OnApplicationCancelled(const std::string& payload) {
    if (!Read("a cancelled application", payload, applicationCancelled)) return;
    if (const auto& remove = AllianceHubHooks::Get().DeleteApplicant) remove(applicationCancelled.user_id);
}

// One approval moves a player between two lists: the applicant's row goes first, then the member
// row is added. Both steps use other_user_id as the player's id, and each runs only if its own
// hook is set.
void AllianceEvents::OnApplicationApproved(const std::string& payload) {
    if (!Read("an approved application", payload, requestAccepted)) return;
    const AllianceHubHooks& hooks = AllianceHubHooks::Get();
    if (hooks.DeleteApplicant) hooks.DeleteApplicant(requestAccepted.other_user_id);
    if (hooks.AddNewPlayerToMemberListing)
        hooks.AddNewPlayerToMemberListing(requestAccepted.other_user_id, requestAccepted.username);
}

void AllianceEvents::OnUserKickedOutOfAlliance(const std::string& payload) {
    if (!Read("a removal", payload, userKicked)) return;
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // The player's own removal ends the membership here, whichever alliance id the payload
    // carries. For somebody else the id must match the own alliance, and only that member's row
    // goes.
    if (userKicked.user_id == MyId()) {
        if (auto* channel = core::VHSocketManager::instance.TryGet())
            channel->OnAllianceLeftEmit(userKicked.alliance_name);
        hub->ownAllianceUIData.OnAllianceLeft("You have been kicked out of your alliance.." + userKicked.alliance_name,
                                              userKicked.alliance_name);
    } else if (userKicked.alliance_id == hub->ownAllianceUIData.alliance_id) {
        if (const auto& remove = AllianceHubHooks::Get().DeletePlayerFromMemberListing) remove(userKicked.user_id);
    }
}

void AllianceEvents::OnUserRankUpgradeOrDegrade(const std::string& payload) {
    if (!Read("a rank change", payload, rankChanged)) return;
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr || rankChanged.alliance_id != hub->ownAllianceUIData.alliance_id) return;
    const AllianceHubHooks& hooks = AllianceHubHooks::Get();
    // A former leader whose old rank was 5 marks a hand-over, which changes two members at once
    // and so goes to SwapLeaders instead of SetToRank. A plain change from rank 2 to 3 has no such
    // record, falls through, and reaches SetToRank with 3 and 2.
    if (rankChanged.r5_case.old_rank == 5) {
        engine::Log("Alliance Leader Changed..");
        if (hooks.SwapLeaders)
            hooks.SwapLeaders(rankChanged.username, rankChanged.user_id, rankChanged.rank, rankChanged.old_rank,
                              rankChanged.r5_case);
        return;
    }
    // Set before the hook runs, so that a member screen reading myRank from inside SetToRank
    // already finds the new rank.
    if (rankChanged.user_id == MyId()) hub->allAllianceMemberUIData.myRank = rankChanged.rank;
    if (hooks.SetToRank) hooks.SetToRank(rankChanged.user_id, rankChanged.rank, rankChanged.old_rank);
}

void AllianceEvents::NewMessageInComments(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    const std::string payload = FirstArg("NewMessageInComments", event);
    if (payload.empty() || !Read("a comment", payload, commentResponseData)) return;
    if (AllianceManagerDeux* hub = Hub()) hub->allAllianceCommentsUIData->AppendMessageToTop(commentResponseData);
}

void AllianceEvents::AfterBeingHelpedByAllianceMember(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    const std::string payload = FirstArg("AfterBeingHelpedByAllianceMember", event);
    OnHelpReceivedFromAllianceMember helped;  // a new record each time
    if (payload.empty() || !Read("a help", payload, helped)) return;
    if (helped.user_id == MyId()) return;  // the player's own help of another's timer
    // A give-help timer stands for another member's timer: rebuilding it as the player's own would lose it.
    if (const AllianceManagerDeux* hub = Hub()) {
        const auto& giveHelp = hub->timerLists.toGiveHelpTimerIDsList;
        if (std::find(giveHelp.begin(), giveHelp.end(), helped.timer_id) != giveHelp.end()) {
            engine::Log("alliance: a help for {}, which is another member's timer; nothing changes", helped.timer_id);
            return;
        }
    }
    // Only a help given by somebody else, for a timer not in the give-help list, gets this far.
    // The timer is updated from the payload's total and execution time.
    if (auto* timers = core::TimeManager::instance.TryGet())
        timers->UpdateTimerOnHelpReceivedFromAlliance(helped.timer_id, helped.total_time, helped.execution_time);
}

void AllianceEvents::OnInvitationAccepted(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    const std::string payload = FirstArg("OnInvitationAccepted", event);
    if (payload.empty() || !Read("an accepted application", payload, invitationAccepted)) return;
    // An acceptance naming another user is ignored; otherwise the reload and the change of screen
    // below would run for a player who was not accepted.
    if (invitationAccepted.user_id != MyId()) return;
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    Info("You are part of an alliance now");
    hub->LoadMyAlliance();
    hub->allAllianceUIData->CloseJoinList();
    hub->OpenOwnAllianceScreen();
}

}  // namespace alliance
