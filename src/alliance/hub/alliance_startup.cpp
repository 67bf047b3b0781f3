/*
 * Starts the alliance fetches one task at a time, with the hub's getsetDone as the signal that a
 * task has ended. GetMyAllianceData has to finish before the others, since its answer sets
 * inAlliance, by which they choose between fetching and ending at once. This code raises the flag
 * and reads it but does not lower it. Without a hub nothing is fetched and Done() stays false.
 */
#include "alliance/hub/alliance_startup.h"

#include <functional>
#include <string_view>

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"

namespace alliance {
namespace {

AllianceManagerDeux* Hub() { return AllianceManagerDeux::instance.TryGet(); }

std::function<void()> SwitchOn(void (core::VHSocketManager::*turnOn)()) {
    // The channel is looked up when the switch runs, not when it is made, so an answer that comes
    // after the channel has gone switches nothing.
    return [turnOn] {
        if (auto* channel = core::VHSocketManager::instance.TryGet()) (channel->*turnOn)();
    };
}

// A fetch of a later topic, in an alliance only; its completion switches its listener on. Without the topic
// the listener goes on and the task ends at once.
void InAlliance(const AllianceHubHooks::Fetch& fetch, std::string_view what, std::function<void()> completion) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    if (!hub->ownAllianceUIData.inAlliance) {
        hub->getsetDone = true;
        return;
    }
    // A wired fetch takes over the completion, and the flag is left alone here, so that the task
    // doesn't end before the answer.
    if (fetch) {
        fetch(std::move(completion));
        return;
    }
    engine::Log("alliance: nothing is wired to fetch {} at start-up; skipped", what);
    // GetApplicants passes an empty completion, and calling an empty std::function throws.
    if (completion) completion();
    hub->getsetDone = true;
}

}  // namespace

bool AllianceStartup::Done() {
    const AllianceManagerDeux* hub = Hub();
    return hub != nullptr && hub->getsetDone;
}

void AllianceStartup::GetMyAllianceData() {
    if (AllianceManagerDeux* hub = Hub()) hub->ownAllianceUIData.GetMyAllianceDataFromServer();
}

void AllianceStartup::GetMembers() {
    InAlliance(AllianceHubHooks::Get().GetAllAllianceMemberData, "member list",
               SwitchOn(&core::VHSocketManager::TurnSocketOnforGettingInAllianceActions));
}

void AllianceStartup::GetApplicants() {
    InAlliance(AllianceHubHooks::Get().GetApplicantsInMyAlliance, "applicants", {});
}

// Goes to the hub's comment list and not through a hook, so it makes the membership test of
// InAlliance itself.
void AllianceStartup::GetComments() {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    if (!hub->ownAllianceUIData.inAlliance) {
        hub->getsetDone = true;
        return;
    }
    hub->allAllianceCommentsUIData->LoadAllianceComments(
        SwitchOn(&core::VHSocketManager::TurnSocketOnforGettingInAllianceComments));
}

// The test is the reverse of InAlliance: a player in an alliance ends the task at once, one
// without loads the list to join from.
void AllianceStartup::GetJoinList() {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    if (hub->ownAllianceUIData.inAlliance) {
        hub->getsetDone = true;
        return;
    }
    hub->allAllianceUIData->LoadAlliances();
}

void AllianceStartup::GetRunningRallies() {
    InAlliance(AllianceHubHooks::Get().GetAllRallyForParticularAlliance, "rally list",
               SwitchOn(&core::VHSocketManager::TurnSocketOnForRunningRallyInOwnAlliance));
}

void AllianceStartup::GetHelpRequests() {
    InAlliance(AllianceHubHooks::Get().GetAllianceTimerHelp, "help requests",
               SwitchOn(&core::VHSocketManager::TurnSocketOnforGettingInAllianceTimerHelp));
}

void AllianceStartup::GetGifts() {
    InAlliance(AllianceHubHooks::Get().GetAllAlliancesGiftTimer, "gifts",
               SwitchOn(&core::VHSocketManager::TurnSocketOnforGettingInAllianceGift));
}

}  // namespace alliance
