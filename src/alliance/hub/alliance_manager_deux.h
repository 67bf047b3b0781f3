#pragma once
// The alliance's one manager: it holds the data of every alliance screen and the player's own-alliance state
// (`ownAllianceUIData`), the ids of the alliance's help and gift timers, and the reload queue that fetches the
// whole own alliance after the player has entered one. It is the request host of every alliance screen, and
// its public methods are those screens' buttons.
//
// One answer-handler slot serves all alliance requests, and an answer goes to the handler that stood in it when
// its request left. The reload queue ends a step only on the answer to that step's own request, so a screen's
// request made meanwhile can't move it on.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "alliance/hub/all_alliance_member_ui.h"
#include "alliance/hub/alliance_rally_ui.h"
#include "alliance/hub/alliance_screens.h"
#include "alliance/hub/own_alliance_ui.h"
#include "core/frame/base_manager.h"
#include "core/timers/alliance_timer_lists.h"
#include "engine/base/handle.h"
#include "engine/tasks/task.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {
class ObjectPool;
class UINode;
}  // namespace ui

namespace alliance {

class AllAllianceUI;
class AllianceApplicantUI;
class AllianceCommentsUI;
class AllianceInviteUI;
class CreateAllianceUI;
class ViewAllianceUI;

class AllianceManagerDeux final : public core::BaseManager<AllianceManagerDeux> {
public:
    AllianceManagerDeux();
    ~AllianceManagerDeux() override;

    engine::Handle<ui::ObjectPool> alliancePool;  // row templates, by the names of EnumData::AlliancePool

    std::unique_ptr<CreateAllianceUI> createAllianceUIData;
    OwnAllianceUI ownAllianceUIData;
    std::unique_ptr<ViewAllianceUI> viewAllianceUIData;
    std::unique_ptr<AllAllianceUI> allAllianceUIData;
    AllAllianceMemberUI allAllianceMemberUIData;
    std::unique_ptr<AllianceCommentsUI> allAllianceCommentsUIData;
    std::unique_ptr<AllianceInviteUI> allianceInviteUIData;
    std::unique_ptr<AllianceApplicantUI> allianceApplicantUIData;
    AllianceRallyUI allianceRallyUI;

    engine::Handle<ui::UINode> resourceDonateUINode;
    engine::Handle<ui::UINode> troopDonateUINode;
    engine::Handle<ui::UINode> memberManageUINode;

    engine::Handle<engine::Object> allianceNameCommentBg;  // the wall's heading, shown on another alliance's wall
    engine::Handle<engine::Label> allianceNameCommentText;

    // toClaimGiftTimerIDsList, toGiveHelpTimerIDsList, requestedForHelpTimersIDList; the timer engine keeps
    // them in step as flagged timers come and go.
    core::AllianceTimerLists timerLists;

    engine::Handle<engine::Object> allianceHelpButtonGO;
    bool getsetUserCoordinates = false;
    bool getsetAlliancePower = false;

    // The reload queue: what is still to run, first in first out.
    std::deque<std::function<void()>> myAllianceTaskList;

    void onInit() override;

    // ---- the reload queue and the power request
    void LoadMyAlliance();
    void GetAlliancePower(std::function<void()> onComplete = {});

    // ---- buttons
    void OpenAlliance();
    void CreateAlliance();
    void SelectBanner(int bannerNumber);
    void LeaveAlliance();
    void JoinAllianceTab();
    void LoadNextAllAlliancePage();
    void LoadPreviousAllAlliancePage();
    void SearchAllianceByName();
    void JoinAllianceFromViewAllianceUI();
    void ViewOthersAllianceMembers();
    // The own member list, for managing it, for sending resources or for reinforcing.
    void MemberManageRefreshButton();
    void ResourceHelpRefreshButton();
    void TroopHelpRefreshButton();
    void ViewOthersAllianceComments();
    void OwnAllianceComments();
    void LoadNextAllianceCommentsPage();
    void LoadPreviousAllianceCommentsPage();
    void SendCommentInAlliance();
    void MailLeader();
    void MailAllInAlliance();
    void GiveHelpToAll();
    void ReceivedInvitesTab();
    void AppliedRequestTab();
    void LoadNextReceivedInvitesToAlliance();
    void LoadNextSentInvitesToAlliance();
    void LoadPreviousReceivedInvitesToAlliance();
    void LoadPreviousSentInvitesToAlliance();
    void LoadNextMyApplicantPage();
    void LoadPreviousMyApplicantPage();
    // Invites a player into the own alliance: the entry point of another player's profile.
    void InvitePlayer(const std::string& username);

    // The alliance menu's screens, and moving between them.
    AllianceScreens screens;
    void OpenOwnAllianceScreen();
    void OpenJoinList();
    void OpenCreateForm();
    void OpenBannerPicker();
    void OpenWall();                   // over the screen it was opened from
    void CloseWall();                  // back to the own screen, or to the alliance viewed
    void OpenHelpScreen(int tab = 0);  // over the own screen: 0 the help requests, 1 the gifts
    void CloseHelpScreen();
    void OpenApplicants();  // over the own screen
    void CloseApplicants();
    void CloseInvitations();  // back to the join list

    // ---- requests of the hub
    void LeaveAllianceAPIHit(const std::string& allianceId, const std::string& allianceName);
    void KickMemberOutOfAlliance(const std::string& userId, const std::string& username);
    void SendMailToallInAlliance(const std::string& allianceId, const std::string& subject, const std::string& text);

    // A step of the queue: starts its fetch, which calls `done` once its own answer is in.
    using QueueFetch = std::function<void(std::function<void()> done)>;

private:
    void MegaLoading();
    void FinCor();
    void QueueStep(const char* task, const QueueFetch& fetch, std::function<void()> completion);
    engine::Task QueueStepCor(std::shared_ptr<bool> done);
    engine::Task GetAlliancePowerCor(std::function<void()> onComplete);
    void OnGetResponseForAlliancePower(const std::string& ack);
    void OnLeaveRefused();

    std::uint64_t queueRun_ = 0;
    engine::Handle<engine::Object> wallOpenedFrom_;  // which LoadMyAlliance the steps now running belong to
};

}  // namespace alliance
