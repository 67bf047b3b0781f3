/*
 * Runs the alliance menu: it moves between the screens, passes button presses to the data object
 * of the screen concerned, and sends the hub's own requests to leave, to remove a member and to
 * mail all members. Which screen opens or comes back mostly depends on
 * ownAllianceUIData.inAlliance. Work that belongs to the member list or the mail composer goes
 * through AllianceHubHooks, where an unset hook ends in a log line. Requests that come back to the
 * hub hold a handle to it, so an answer arriving after the hub is gone does nothing.
 */
#include "alliance/hub/alliance_manager_deux.h"

#include "alliance/help/alliance_help.h"
#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/invitations/alliance_applicant_ui.h"
#include "alliance/invitations/alliance_invite_ui.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/create_alliance_ui.h"
#include "alliance/join/view_alliance_ui.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/kit/tabs.h"
#include "ui/navigation/ui_node.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

// A node that isn't set or no longer exists is skipped, so callers can chain several steps without
// checks of their own.
void Go(const engine::Handle<ui::UINode>& node) {
    if (ui::UINode* shown = node.TryGet()) shown->GoNextNode();
}

}  // namespace

// One shared set of hooks, created on the first call. The reference is mutable, so a topic can
// fill its hooks at any time; code here asks for the set at the moment of use and sees the current
// ones.
AllianceHubHooks& AllianceHubHooks::Get() {
    static AllianceHubHooks hooks;
    return hooks;
}

// Compares the id with each kept one in turn. An empty list, as before the member list has filled
// it, gives false for everybody.
bool AllAllianceMemberUI::IfMemberExistsInAlliance(const std::string& userId) const {
    for (const std::string& id : allianceMemberIDs) {
        if (id == userId) return true;
    }
    engine::Log("alliance: {} is no member of the own alliance", userId);
    return false;
}

// The screens' data objects are made together with the hub and are then used throughout without
// null checks, so none of these pointers may be reset while the hub lives.
AllianceManagerDeux::AllianceManagerDeux()
    : createAllianceUIData(std::make_unique<CreateAllianceUI>()),
      viewAllianceUIData(std::make_unique<ViewAllianceUI>()),
      allAllianceUIData(std::make_unique<AllAllianceUI>()),
      allAllianceCommentsUIData(std::make_unique<AllianceCommentsUI>()),
      allianceInviteUIData(std::make_unique<AllianceInviteUI>()),
      allianceApplicantUIData(std::make_unique<AllianceApplicantUI>()) {}

// Defined here and not in the header, because the header only declares the screen data classes and
// unique_ptr needs the complete types to delete them.
AllianceManagerDeux::~AllianceManagerDeux() = default;

void AllianceManagerDeux::onInit() {
    // The timer engine keeps the hub's help and gift ids in step with the timers it registers and clears.
    engine::Handle<AllianceManagerDeux> self(*this);
    // The hook holds a handle and not a plain pointer, since it can outlive the hub. Once the hub
    // is gone it returns null instead of a dangling address.
    core::TimeManager::hooks().allianceLists = [self]() -> core::AllianceTimerLists* {
        AllianceManagerDeux* hub = self.TryGet();
        return hub != nullptr ? &hub->timerLists : nullptr;
    };
}

// ---- buttons

void AllianceManagerDeux::OpenAlliance() {
    if (ownAllianceUIData.inAlliance) {
        OpenOwnAllianceScreen();
    } else {
        // The join list opens on its first page, as its tab does.
        OpenJoinList();
        JoinAllianceTab();
    }
}

void AllianceManagerDeux::OpenOwnAllianceScreen() {
    // The alliance menu's node comes first, then the own screen inside it; OpenJoinList follows
    // the same order.
    Go(ownAllianceUIData.openAllianceUINode);
    Go(ownAllianceUIData.ownAllianceUINode);
    // The mail to all members is offered once there is a composer to write it in.
    const AllianceHubHooks& hooks = AllianceHubHooks::Get();
    // Both hooks are needed because MailAllInAlliance calls one after the other. The button is set
    // again at each opening, so it appears the next time the screen opens after the composer has
    // filled them.
    if (engine::Object* mail = screens.mailAllButton.TryGet())
        mail->SetActive(static_cast<bool>(hooks.ComposePanel) && static_cast<bool>(hooks.ComposePanelForAllAlliance));
}

void AllianceManagerDeux::OpenJoinList() {
    Go(ownAllianceUIData.openAllianceUINode);
    Go(allAllianceUIData->allAllianceUINode);
}

void AllianceManagerDeux::OpenCreateForm() {
    if (engine::Object* list = screens.joinList.TryGet()) list->SetActive(false);
    if (engine::Object* form = screens.create.TryGet()) form->SetActive(true);
}

void AllianceManagerDeux::OpenBannerPicker() {
    if (engine::Object* picker = screens.picker.TryGet()) picker->SetActive(true);
}

void AllianceManagerDeux::OpenWall() {
    // Looks for the screen now showing, remembers it and hides it. If the wall is opened from a
    // viewed alliance, the inactive own screen is passed over, the view screen is kept in
    // wallOpenedFrom_, and CloseWall shows that one again.
    for (const auto& under : {screens.own, screens.view}) {
        engine::Object* shown = under.TryGet();
        if (shown == nullptr || !shown->ActiveSelf()) continue;
        wallOpenedFrom_ = under;
        shown->SetActive(false);
    }
    if (engine::Object* wall = screens.wall.TryGet()) wall->SetActive(true);
}

void AllianceManagerDeux::CloseWall() {
    if (engine::Object* wall = screens.wall.TryGet()) wall->SetActive(false);
    if (engine::Object* shown = wallOpenedFrom_.TryGet()) shown->SetActive(true);
}

namespace {

void Show(const engine::Handle<engine::Object>& place, bool shown) {
    if (engine::Object* object = place.TryGet()) object->SetActive(shown);
}

}  // namespace

void AllianceManagerDeux::OpenHelpScreen(int tab) {
    Show(screens.own, false);
    Show(screens.help, true);
    // Selected after the help screen has been made active. OpenHelpScreen(1) therefore lands on
    // the gifts, and a call without an argument on the help requests.
    if (kit::TabBar* tabs = screens.helpTabs.TryGet()) tabs->Select(tab);
}

void AllianceManagerDeux::CloseHelpScreen() {
    Show(screens.help, false);
    // The membership can end while this screen is open, for example by a "kicked" action. The own
    // screen then must not come back.
    if (ownAllianceUIData.inAlliance) OpenOwnAllianceScreen();
}

void AllianceManagerDeux::OpenApplicants() {
    Show(screens.own, false);
    Show(screens.applicants, true);
}

void AllianceManagerDeux::CloseApplicants() {
    Show(screens.applicants, false);
    if (ownAllianceUIData.inAlliance) OpenOwnAllianceScreen();
}

void AllianceManagerDeux::CloseInvitations() {
    Show(screens.invitations, false);
    // The reverse of the other close methods: the join list is for players without an alliance, so
    // somebody who joined in the meantime isn't sent back to it.
    if (!ownAllianceUIData.inAlliance) OpenJoinList();
}

void AllianceManagerDeux::ReceivedInvitesTab() {
    Show(screens.joinList, false);
    Show(screens.invitations, true);
    // The page is asked for exactly once. With tab 1 selected, Select(0) triggers the request and
    // the method returns; with tab 0 already selected, or no tab bar, there is no change of tab to
    // trigger it, so it is made directly below.
    if (kit::TabBar* tabs = screens.invitationTabs.TryGet(); tabs != nullptr && tabs->Selected() != 0) {
        tabs->Select(0);  // its choice asks for the page
        return;
    }
    allianceInviteUIData->ReceivedInvites();
}

void AllianceManagerDeux::AppliedRequestTab() {
    Show(screens.joinList, false);
    Show(screens.invitations, true);
    // Same rule as in ReceivedInvitesTab with the tabs swapped: a change to tab 1 brings its own
    // request, and only without a change is AppliedRequests called here.
    if (kit::TabBar* tabs = screens.invitationTabs.TryGet(); tabs != nullptr && tabs->Selected() != 1) {
        tabs->Select(1);
        return;
    }
    allianceInviteUIData->AppliedRequests();
}

// The received and the sent list share one pair of paging calls, so it is up to
// allianceInviteUIData to know which list is being paged.
void AllianceManagerDeux::LoadNextReceivedInvitesToAlliance() { allianceInviteUIData->LoadNextInvites(); }
void AllianceManagerDeux::LoadNextSentInvitesToAlliance() { allianceInviteUIData->LoadNextInvites(); }
void AllianceManagerDeux::LoadPreviousReceivedInvitesToAlliance() { allianceInviteUIData->LoadPreviousInvites(); }
void AllianceManagerDeux::LoadPreviousSentInvitesToAlliance() { allianceInviteUIData->LoadPreviousInvites(); }
void AllianceManagerDeux::LoadNextMyApplicantPage() { allianceApplicantUIData->LoadNextMyApplicantPage(); }
void AllianceManagerDeux::LoadPreviousMyApplicantPage() { allianceApplicantUIData->LoadPreviousMyApplicantPage(); }

void AllianceManagerDeux::GiveHelpToAll() {
    if (AllianceHelp* help = AllianceHelp::instance.TryGet()) help->GiveHelpToAll();
}

void AllianceManagerDeux::InvitePlayer(const std::string& username) {
    // Checked here because this is entered from another player's profile, which can be open while
    // the player has no alliance to invite into.
    if (!ownAllianceUIData.inAlliance) {
        if (auto* popups = core::MakeSingleton::Popups())
            popups->LoadInfoPopUp("You are not a part of any alliance currently", "Ok");
        return;
    }
    allianceInviteUIData->SendInvitationToAlliance(username);
}

void AllianceManagerDeux::CreateAlliance() { createAllianceUIData->CreateAlliance(); }
void AllianceManagerDeux::SelectBanner(int bannerNumber) { createAllianceUIData->SelectAllianceBanner(bannerNumber); }
void AllianceManagerDeux::LeaveAlliance() { ownAllianceUIData.LeaveAlliance(); }
void AllianceManagerDeux::JoinAllianceTab() { allAllianceUIData->JoinAllianceTab(); }
void AllianceManagerDeux::LoadNextAllAlliancePage() { allAllianceUIData->LoadNextAlliancePage(); }
void AllianceManagerDeux::LoadPreviousAllAlliancePage() { allAllianceUIData->LoadPreviousAlliancePage(); }
void AllianceManagerDeux::SearchAllianceByName() { allAllianceUIData->SearchForAlliance(); }
void AllianceManagerDeux::JoinAllianceFromViewAllianceUI() { viewAllianceUIData->JoinIntoThisAlliance(); }

void AllianceManagerDeux::ViewOthersAllianceMembers() {
    const auto& hook = AllianceHubHooks::Get().ViewOthersAllianceMembers;
    if (!hook) {
        engine::LogWarning("alliance: the member list of another alliance is not available yet");
        return;
    }
    // The id comes from the alliance last put into viewAllianceUIData, so that data has to be
    // filled before this button can be used. The wall and the mail to the leader rely on it in the
    // same way.
    hook(viewAllianceUIData->thisAllianceDataUnitDeux._id);
}

namespace {

// Common path of the three member list buttons; `what` only completes the warning when the hook is
// unset.
void CallHook(const std::function<void()>& hook, std::string_view what) {
    if (hook) {
        hook();
    } else {
        engine::LogWarning("alliance: no member list yet for {}", what);
    }
}

}  // namespace

void AllianceManagerDeux::MemberManageRefreshButton() {
    CallHook(AllianceHubHooks::Get().MemberManageRefreshButton, "managing the members");
}
void AllianceManagerDeux::ResourceHelpRefreshButton() {
    CallHook(AllianceHubHooks::Get().ResourceHelpRefreshButton, "sending resources");
}
void AllianceManagerDeux::TroopHelpRefreshButton() {
    CallHook(AllianceHubHooks::Get().TroopHelpRefreshButton, "reinforcing");
}

void AllianceManagerDeux::ViewOthersAllianceComments() {
    const AllAllianceDataDeuxUnit& shown = viewAllianceUIData->thisAllianceDataUnitDeux;
    // The heading names whose wall is shown, and it is set before the comments are requested, so
    // it doesn't wait for the answer.
    if (engine::Object* heading = allianceNameCommentBg.TryGet()) heading->SetActive(true);
    if (engine::Label* name = allianceNameCommentText.TryGet()) name->SetText(shown.alliance_name);
    allAllianceCommentsUIData->ViewComments(shown._id);
}

void AllianceManagerDeux::OwnAllianceComments() { allAllianceCommentsUIData->LoadAllianceComments(); }
void AllianceManagerDeux::LoadNextAllianceCommentsPage() { allAllianceCommentsUIData->LoadNextAllianceCommentsPage(); }
void AllianceManagerDeux::LoadPreviousAllianceCommentsPage() {
    allAllianceCommentsUIData->LoadPreviousAllianceCommentsPage();
}
void AllianceManagerDeux::SendCommentInAlliance() { allAllianceCommentsUIData->SendCommentMessageInAlliance(); }

void AllianceManagerDeux::MailLeader() {
    const auto& compose = AllianceHubHooks::Get().ComposePanel;
    if (!compose) {
        engine::LogWarning("alliance: no mail composer yet; the mail to the leader is not opened");
        return;
    }
    compose(viewAllianceUIData->thisAllianceDataUnitDeux.username);
}

void AllianceManagerDeux::MailAllInAlliance() {
    // The composer's alliance mode, so that the mail goes to the members and not to a player of that name.
    const AllianceHubHooks& hooks = AllianceHubHooks::Get();
    if (!hooks.ComposePanel || !hooks.ComposePanelForAllAlliance) {
        engine::LogWarning("alliance: no mail composer yet; the mail to all members is not opened");
        return;
    }
    // The order matters: the first call opens the composer with a recipient text, the second puts
    // it into the mode for all members. With the first call alone, "All in alliance" would be
    // taken as a player's name.
    hooks.ComposePanel("All in alliance");
    hooks.ComposePanelForAllAlliance();
}

// ---- requests

void AllianceManagerDeux::LeaveAllianceAPIHit(const std::string& allianceId, const std::string& allianceName) {
    // The room is left first, as the server expects; a refusal brings the player back into it.
    if (auto* channel = core::VHSocketManager::instance.TryGet()) channel->OnAllianceLeftEmit(allianceName);
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    engine::Handle<AllianceManagerDeux> self(*this);
    // The name is captured by value, since the caller's string may be gone when the answer comes.
    // The first callback ends the membership locally; the second undoes the early leaving of the
    // room. Until one of them runs, the hub still counts the player as a member.
    pipeline.SendRequestMasterOld(
        APIConst::LEAVE_ALLIANCE(), APIConst::TOKEN_HEADER, pipeline.logInToken,
        {{"alliance_name", allianceName}, {"alliance_id", allianceId}},
        [self, allianceName](const std::string&) {
            if (AllianceManagerDeux* hub = self.TryGet())
                hub->ownAllianceUIData.OnAllianceLeft("You left the alliance successfully", allianceName);
        },
        [self] {
            if (AllianceManagerDeux* hub = self.TryGet()) hub->OnLeaveRefused();
        });
}

// Counterpart of the emit in LeaveAllianceAPIHit. The room is joined again before the listeners
// are turned on: actions, comments, rallies, timer help and gifts. An alliance event added to the
// channel's listeners needs its line here too, or it stays silent after a refused leave.
void AllianceManagerDeux::OnLeaveRefused() {
    // Still a member: back into the room, and the alliance's events on again.
    auto* channel = core::VHSocketManager::instance.TryGet();
    if (channel == nullptr) return;
    engine::Log("alliance: the leave was refused; rejoining the alliance's room");
    channel->ConnectToAlliance();
    channel->TurnSocketOnforGettingInAllianceActions();
    channel->TurnSocketOnforGettingInAllianceComments();
    channel->TurnSocketOnForRunningRallyInOwnAlliance();
    channel->TurnSocketOnforGettingInAllianceTimerHelp();
    channel->TurnSocketOnforGettingInAllianceGift();
}

void AllianceManagerDeux::KickMemberOutOfAlliance(const std::string& userId, const std::string& username) {
    // Nothing changes here on success: the row goes when the action "kicked" arrives.
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    // The alliance id is always the own one, taken when the request is made. The empty callback is
    // deliberate: AllianceEvents::OnUserKickedOutOfAlliance removes the row through its hook, so
    // removing it here as well would do the work twice.
    pipeline.SendRequestMasterOld(
        APIConst::KICK_OUT_OF_ALLIANCE(), APIConst::TOKEN_HEADER, pipeline.logInToken,
        {{"user_id", userId}, {"alliance_id", ownAllianceUIData.alliance_id}, {"username", username}},
        [](const std::string&) {});
}

void AllianceManagerDeux::SendMailToallInAlliance(const std::string& allianceId, const std::string& subject,
                                                  const std::string& text) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    engine::Handle<AllianceManagerDeux> self(*this);
    // The answer's text is handed on unread; ownAllianceUIData interprets it and decides what the
    // player sees.
    pipeline.SendRequestMasterOld(APIConst::SEND_MAIL_TO_ALL(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  {{"alliance_id", allianceId}, {"message", text}, {"subject", subject}},
                                  [self](const std::string& answer) {
                                      if (AllianceManagerDeux* hub = self.TryGet())
                                          hub->ownAllianceUIData.OnMailSentToAllAllianceResponse(answer);
                                  });
}

}  // namespace alliance
