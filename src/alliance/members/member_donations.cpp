// The member list's donation starts and the member-coordinates exchange they take first.
#include "alliance/embassy/embassy_manager_deux.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/marketplace/marketplace_manager_deux.h"
#include "alliance/members/alliance_members.h"
#include "city/buildings/building_manager.h"
#include "core/frame/make_singleton.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_event.h"
#include "ui/navigation/ui_node.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

// Without the popup manager the message is dropped silently, so callers never need to check for
// it.
void Info(std::string_view message, std::string_view button) {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, button);
}

// An empty or destroyed node means no navigation at all; the current screen stays.
void Go(const engine::Handle<ui::UINode>& node) {
    if (ui::UINode* shown = node.TryGet()) shown->GoNextNode();
}

}  // namespace

// Sends the question over the socket, then leaves a task waiting for the acknowledgement. A null
// member returns before the counter moves, so it neither runs `onComplete` nor replaces an
// exchange already waiting.
void AllianceMembers::GetUserCoordinates(const MemberRef& member, std::function<void()> onComplete) {
    if (member == nullptr) return;
    // Only the latest exchange completes: after quick taps on two members the first one's answer must not open
    // the second one's screen with the first one's castle.
    const std::uint64_t exchange = ++exchanges_;
    // Shared by the acknowledgement handler and the waiting task, which both outlive this call.
    // Each exchange has its own flag, so a late answer to one can't release the wait of another.
    auto answered = std::make_shared<bool>(false);
    // The hub's flag is one for all exchanges and can't tell which of them was answered; the wait
    // below therefore relies on `answered` alone.
    if (AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet()) hub->getsetUserCoordinates = false;
    auto* channel = core::VHSocketManager::instance.TryGet();
    const std::string asked = engine::WriteJson(SocketEmitToGetMemberCoordinates{member->user_id});
    const bool sent =
        channel != nullptr &&
        channel->Emit(SocketConst::GET_CURRENT_COORDINATE_OF_ANY_MEMBER, {asked},
                      [member, answered](const engine::SocketIoEvent& ack) {
                          // The handler holds the record and the flag but not this component, so
                          // an answer can still be written after the list is gone.
                          core::VHSocketManager::LogHandler("OnGetUserCoordinates");
                          MemberCoordinates where;
                          const engine::JsonResult read =
                              ack.ArgCount() > 0 ? ack.ReadArg(0, where) : engine::JsonResult{};
                          // An acknowledgement without arguments is treated like one that can't be
                          // parsed: the record is left untouched.
                          if (ack.ArgCount() == 0 || !read) {
                              engine::LogWarning("alliance: the coordinates of {} can't be read; kept as they were",
                                                 member->user_id);
                          } else {
                              // The answer belongs to the member it was asked for.
                              member->member_x = where.member_x;
                              member->member_y = where.member_y;
                              member->embassylevel = where.embassylevel;
                          }
                          *answered = true;
                          if (AllianceManagerDeux* hub = AllianceManagerDeux::instance.TryGet())
                              hub->getsetUserCoordinates = true;
                      });
    // `onComplete` is dropped here. The counter has already moved, so an earlier exchange still
    // waiting won't complete either.
    if (!sent) {
        engine::LogWarning("alliance: no connection to ask where {} lives", member->user_id);
        return;
    }
    StartTask(GetUserCoordinatesCor(exchange, std::move(answered), std::move(onComplete)));
}

engine::Task AllianceMembers::GetUserCoordinatesCor(std::uint64_t exchange, std::shared_ptr<bool> answered,
                                                    std::function<void()> onComplete) {
    co_await engine::Until{[answered] { return *answered; }};
    // Tap A takes number 1 and tap B number 2. When A's answer arrives, 1 differs from 2 and A's
    // completion is skipped, though A's record has been updated; B's answer finds 2 equal to 2 and
    // goes on.
    if (exchange != exchanges_) {
        engine::Log("alliance: a later exchange replaced this one; its completion does not run");
        co_return;
    }
    if (onComplete) onComplete();
}

void AllianceMembers::TroopReInforce(const MemberRef& selectedMember) {
    if (selectedMember == nullptr) {
        engine::Log("Could not find any selected member");
        return;
    }
    currentlySelectedAllianceMemberData = selectedMember;
    // The answer may come after this component is destroyed, so the completion holds a handle and
    // looks it up again instead of keeping `this`.
    engine::Handle<AllianceMembers> self(*this);
    GetUserCoordinates(selectedMember, [self, selectedMember] {
        AllianceMembers* members = self.TryGet();
        if (members == nullptr) return;
        // Tested only now because the exchange has just refreshed the level; the value from the
        // list may be out of date.
        if (selectedMember->embassylevel <= 0) {
            Info("Other player needs to have an embassy in order for you to send them troops", "Ok");
            return;
        }
        EmbassyManagerDeux* embassy = EmbassyManagerDeux::instance.TryGet();
        if (embassy == nullptr) return;
        // Must run before Go, since the first call builds the screen and sets the node that
        // openTroopEdit is read for.
        if (members->prepareTroopEdit) members->prepareTroopEdit();
        embassy->InitialiseEmbassy({selectedMember->member_x, selectedMember->member_y});
        Go(members->openTroopEdit);
    });
}

// The player's own marketplace is checked before the member, so without one the popup appears and
// no request is sent.
void AllianceMembers::ResourceDonate(const MemberRef& selectedMember) {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    if (city == nullptr || !city->IsBuildingAvailable(EnumData::Buildings::Marketplace)) {
        Info("You need build Market-Place before sending resources", "OK");
        return;
    }
    if (selectedMember == nullptr) return;
    currentlySelectedAllianceMemberData = selectedMember;
    engine::Handle<AllianceMembers> self(*this);
    GetUserCoordinates(selectedMember, [self, selectedMember] {
        AllianceMembers* members = self.TryGet();
        MarketplaceManagerDeux* market = MarketplaceManagerDeux::instance.TryGet();
        // Looked up again rather than captured, as any of the three managers may have gone while
        // the answer was under way.
        const city::BuildingManager* buildings = city::BuildingManager::instance.TryGet();
        if (members == nullptr || market == nullptr || buildings == nullptr) return;
        if (members->prepareResourceEdit) members->prepareResourceEdit();
        const std::vector<std::string> plots = buildings->GetPlotIDListForBuildingID("Marketplace");
        // With several marketplaces the first plot listed is used. It is set before Capacity is
        // asked.
        if (!plots.empty()) market->SetModParamsText(plots.front());
        // A marketplace still being built has no level whose capacity the rows could offer.
        if (!market->Capacity()) {
            Info("You need build Market-Place before sending resources", "OK");
            return;
        }
        market->InitialiseMarketPlace({selectedMember->member_x, selectedMember->member_y});
        Go(members->openResourceEdit);
    });
}

}  // namespace alliance
