/*
 * Turns requests for help and gifts into timers with one-button bars, and sends the server what
 * those buttons ask for. A push or a list record goes through a bar-making method to the time
 * manager, and a press on the bar later calls the give or claim method. Requests share the hub's
 * responseData slot, so the handler is put there before PostData is called, and it looks its
 * objects up again through handles when the answer arrives. The help-all button follows the hub's
 * list of waiting timer ids, so RefreshAllianceHelp is called after a step that may have changed
 * that list.
 */
#include "alliance/help/alliance_help.h"

#include <algorithm>

#include "alliance/help/help_api.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "city/buildings/building_manager.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_data_unit.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_script.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "ui/kit/tabs.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace alliance {
namespace {

// Null while there is no hub, so callers test the result before they touch it.
AllianceManagerDeux* Hub() { return AllianceManagerDeux::instance.TryGet(); }

void Info(std::string_view message, std::string_view button) {
    if (auto* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(message, button);
}

// The most helps a timer may take: the Stronghold's limit at its highest level.
int HelpLimit() {
    // Without a city the limit is 0, which goes to the help display as it is.
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    return city != nullptr ? city->HelpLimit() : 0;
}

// A bar from the timer engine's template under `holder`, with one option button named for what it does.
std::shared_ptr<core::TimerDataUnit> Bar(const std::string& timer_id, std::int64_t total, std::int64_t executed,
                                         const engine::Handle<engine::Object>& holder, const std::string& icon,
                                         const std::string& buttonName, std::function<void()> action) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // The timer id is the key: a second request or gift with an id that already runs yields null
    // here, so one id never gets two bars from this function.
    if (timers == nullptr || timers->ContainsTimerID(timer_id)) return nullptr;
    auto timer = std::make_shared<core::TimerDataUnit>();
    timer->timeDuration = total;
    timer->executedTime = executed;
    timer->timerDicID = timer_id;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::BaseViewTimer;
    // Both the holder and the ProgressBar template must be there to draw a bar. If either is
    // missing, the timer is still built and returned, only with nothing on screen.
    if (engine::Object* under = holder.TryGet(); under != nullptr && timers->ProgressBar) {
        timer->timerToDestroy = timers->ProgressBar(*under);
    }
    // The handle is empty when no bar was made above, so the script lookup below has to start from
    // a null check.
    engine::Object* bar = timer->timerToDestroy.TryGet();
    if (auto* script = bar != nullptr ? bar->GetComponentInChildren<core::TimerScript>(true) : nullptr) {
        // One icon is paired with one action, so the button to be named is the first in the
        // script's list.
        script->AddTimerOptionButtons({icon}, {std::move(action)});
        if (!script->buttons.empty()) {
            if (engine::Button* button = script->buttons[0].TryGet()) button->Owner().SetName(buttonName);
        }
    }
    return timer;
}

}  // namespace

void AllianceHelp::Awake() { instance = engine::Handle<AllianceHelp>(*this); }

// ---- the player's own timers

void AllianceHelp::AskForHelpFromAlliance(const std::string& timer_id) {
    // Sends the request only for a player in an alliance. The timer itself is marked as helped
    // when the answer comes, not at the press.
    engine::Log("alliance: help asked for {}", timer_id);
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    if (!hub->ownAllianceUIData.inAlliance) {
        Info("Please join an alliance first to ask for help", "Ok");
        return;
    }
    engine::Handle<AllianceManagerDeux> self(*hub);
    // The id is captured by value because the caller's string may be gone when the answer comes.
    // The hub goes in as a handle for the same reason.
    hub->responseData = [self, timer_id](const std::string&) {
        AllianceManagerDeux* owner = self.TryGet();
        if (owner == nullptr) return;
        owner->timerLists.requestedForHelpTimersIDList.push_back(timer_id);
        core::TimeManager* timers = core::TimeManager::instance.TryGet();
        // The work may have finished while the request was under way, so the timer is looked up by
        // id again instead of being held from the time of the press.
        if (timers == nullptr || !timers->ContainsTimerID(timer_id)) {
            engine::Log("alliance: help was asked for {}, which has ended meanwhile", timer_id);
            return;
        }
        core::TimerDataUnit& timer = *timers->timerDataDic.at(timer_id);
        timer.is_helped = true;
        // Shows the count received so far against the limit: with 2 helps received and a limit of
        // 10, the display is given 2 and 10.
        core::ShowHelpState(timer.allianceTimerOptions.TryGet(), true, timer._received_help_count, HelpLimit());
    };
    hub->PostData(APIConst::REQUEST_ALLIANCE_HELP(),
                  {{"alliance_id", hub->ownAllianceUIData.alliance_id}, {"timer_id", timer_id}});
}

// ---- bars

std::shared_ptr<core::TimerDataUnit> AllianceHelp::GetTimerHelpTimerDataUnit(std::int64_t total_time,
                                                                             std::int64_t execution_time,
                                                                             const std::string& username,
                                                                             const std::string& timer_id,
                                                                             const std::string& alliance_help_id) {
    // Needed before Bar is called, because the holder and the button's icon are read from the time
    // manager in the call itself.
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return nullptr;
    const engine::Handle<AllianceHelp> self(*this);
    // The two ids have different jobs: alliance_help_id names the request to the server, while
    // timer_id finds the bar to remove afterwards. For the username "Ana" both the button's name
    // and the timer's label read "Help Ana".
    auto timer = Bar(timer_id, total_time, execution_time, timers->allianceTimerHelpParentTimerHolder,
                     timers->helpButtonSprite, "Help " + username, [self, alliance_help_id, timer_id] {
                         if (AllianceHelp* help = self.TryGet()) help->GiveHelp(alliance_help_id, timer_id);
                     });
    if (timer == nullptr) return nullptr;
    timer->uiData = "Help " + username;
    // Set only after the null check, since Bar gives no timer when the id already runs.
    timer->isAllianceToGiveHelpTimer = true;
    return timer;
}

std::shared_ptr<core::TimerDataUnit> AllianceHelp::GetAllianceGiftTimerDataUnit(std::int32_t total_time,
                                                                                std::int32_t execution_time,
                                                                                const std::string& timer_id,
                                                                                const std::string& message) {
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return nullptr;
    const engine::Handle<AllianceHelp> self(*this);
    // The timer's id doubles as the gift's id: the button hands it to ClaimGift, which sends it as
    // gift_id and later uses it to delete this bar. A caller must therefore pass the gift's own id
    // here.
    auto timer = Bar(timer_id, total_time, execution_time, timers->allianceGiftParentTimerHolder,
                     timers->claimButtonSprite, "Claim", [self, timer_id] {
                         if (AllianceHelp* help = self.TryGet()) help->ClaimGift(timer_id);
                     });
    if (timer == nullptr) return nullptr;
    timer->uiData = message;
    timer->isAllianceClaimGiftTimer = true;
    return timer;
}

void AllianceHelp::OnTimerToHelpReceived(const OnGetRequestToHelpInAlliance& request) {
    // The push also reaches the member who asked. Their own timer already runs under this id, so
    // the method stops before it makes a give-help bar for it.
    if (request.user_id == core::DashboardManager::instance().logIn_id) {
        engine::Log("You just got socket response for askling for help");
        return;
    }
    const AllianceManagerDeux* hub = Hub();
    if (hub == nullptr || !hub->ownAllianceUIData.inAlliance) {
        engine::LogError("Please first join an alliance to help your friend!");
        return;
    }
    if (auto* timers = core::TimeManager::instance.TryGet()) {
        // The push carries 32-bit times, which widen without loss to the 64-bit parameters.
        timers->AddTimerMaster(GetTimerHelpTimerDataUnit(request.total_time, request.execution_time, request.username,
                                                         request.timer_id, request.alliance_help_id));
    }
    // Comes after the timer is added, so that the button's state is worked out with the new
    // request counted.
    RefreshAllianceHelp();
}

void AllianceHelp::OnAllianceGiftReceivedInAlliance(const alliance::OnAllianceGiftReceivedInAlliance& gift) {
    if (auto* timers = core::TimeManager::instance.TryGet()) {
        timers->AddTimerMaster(
            GetAllianceGiftTimerDataUnit(gift.total_time, gift.execution_time, gift.timer_id, gift.msg));
    }
}

// ---- buttons

void AllianceHelp::GiveHelp(const std::string& alliance_help_id, const std::string& timer_id) {
    // Helps a single request. The bar stays until the answer arrives, and the handler then removes
    // it and updates the help-all button.
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    const engine::Handle<AllianceHelp> self(*this);
    hub->responseData = [self, timer_id](const std::string&) {
        // The bar may have run out, or been helped by help-all, before this answer came.
        if (auto* timers = core::TimeManager::instance.TryGet(); timers != nullptr && timers->ContainsTimerID(timer_id))
            timers->DeleteTimerWithID(timer_id);
        if (AllianceHelp* help = self.TryGet()) help->RefreshAllianceHelp();
    };
    // Sending alliance_help_id is what limits the help to one request; GiveHelpToAll posts to the
    // same endpoint without it.
    hub->PostData(APIConst::GIVE_ALLIANCE_HELP(), {{"alliance_help_id", alliance_help_id},
                                                   {"alliance_id", hub->ownAllianceUIData.alliance_id},
                                                   {"scalevaluegivenbyuserinper", "50"}});
}

void AllianceHelp::GiveHelpToAll() {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // With no waiting request nothing is sent, and the player gets a message instead.
    if (hub->timerLists.toGiveHelpTimerIDsList.empty()) {
        Info("No one has asked for help yet", "Ok");
        return;
    }
    const engine::Handle<AllianceHelp> self(*this);
    hub->responseData = [self](const std::string&) {
        // The hub is looked up again when the answer comes. The waiting timers are cleared before
        // the refresh, which would otherwise still find ids in the list and leave the button
        // showing.
        if (AllianceManagerDeux* owner = Hub()) owner->ownAllianceUIData.ClearAllGiveHelpToAllianceTimer();
        if (AllianceHelp* help = self.TryGet()) help->RefreshAllianceHelp();
    };
    hub->PostData(APIConst::GIVE_ALLIANCE_HELP(),
                  {{"alliance_id", hub->ownAllianceUIData.alliance_id}, {"scalevaluegivenbyuserinper", "50"}});
}

void AllianceHelp::RefreshAllianceHelp() {
    const AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    // Help-all belongs to the help requests' tab, and shows while there is one to help.
    const kit::TabBar* tabs = hub->screens.helpTabs.TryGet();
    // Tab 0 holds the help requests. Before the screen has stored its tabs the handle is empty,
    // and that counts as the help tab. With two ids waiting, the button shows on tab 0 and hides
    // on tab 1; with none waiting, it hides on both.
    const bool onHelpTab = tabs == nullptr || tabs->Selected() == 0;
    if (engine::Object* button = hub->allianceHelpButtonGO.TryGet())
        button->SetActive(onHelpTab && !hub->timerLists.toGiveHelpTimerIDsList.empty());
}

void AllianceHelp::ClaimGift(const std::string& gift_id) {
    AllianceManagerDeux* hub = Hub();
    if (hub == nullptr) return;
    const engine::Handle<AllianceHelp> self(*this);
    // The answer says what the gift grants, so it is passed on whole together with the id, which
    // OnGiftClaimed needs to remove the right bar.
    hub->responseData = [self, gift_id](const std::string& answer) {
        if (AllianceHelp* help = self.TryGet()) help->OnGiftClaimed(gift_id, answer);
    };
    hub->PostData(APIConst::CLAIM_ALLIANCE_GIFT(), {{"gift_id", gift_id}});
}

}  // namespace alliance
