// After sending: the screen waits for the reply to start the march, which it sees as a new march's timer in the
// timer table (the requests report a refusal to the player themselves and tell their caller nothing). A refusal
// leaves the player on the screen to change the march.
#include <algorithm>
#include <any>
#include <optional>
#include <set>
#include <string>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/make_singleton.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/scene/object.h"
#include "marches/march_requests/march_request_table.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace marches {
namespace {

// The request each target sends; its row names the kind of march its reply starts.
std::optional<MarchRequest> RequestOf(SetOutTarget target) {
    switch (target) {
        case SetOutTarget::CastleAttack:
            return MarchRequest::AttackingEnemy;
        case SetOutTarget::CastleRally:
            return MarchRequest::ScheduleRally;
        case SetOutTarget::JoinRally:
            return MarchRequest::JoinRally;
        case SetOutTarget::Encampment:
            return MarchRequest::ScheduleEncampment;
        case SetOutTarget::Monster:
            return MarchRequest::AttackingMonster;
        case SetOutTarget::ResourceTile:
            return MarchRequest::GrabResourceTile;
        case SetOutTarget::None:
            break;
    }
    return std::nullopt;
}

// The ids of the player's marches of the target's kind that run now.
std::set<std::string> MarchesOf(SetOutTarget target) {
    std::set<std::string> ids;
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    const std::optional<MarchRequest> request = RequestOf(target);
    if (timers == nullptr || !request) return ids;
    const EnumData::MarchTimerTypes kind = RowOf(*request).kind;
    for (const auto& [id, timer] : timers->timerDataDic) {
        const auto* march = dynamic_cast<const core::KingdomViewTimerDataUnit*>(timer.get());
        if (march != nullptr && march->marchType == kind) ids.insert(id);
    }
    return ids;
}

bool RequestOut() {
    const ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups();
    return popups != nullptr && popups->ProgressShown();
}

}  // namespace

void TroopAttackSetOut::Send(const SetOutSend& send) {
    const SetOutTarget target = send.target;
    const bool heroWent = !send.user_hero_id.empty();
    std::set<std::string> before = MarchesOf(target);
    if (sendMarch) sendMarch(send);
    StopTask("march start");
    StartTask(AwaitMarchStart(target, heroWent, std::move(before)), "march start");
}

engine::Task TroopAttackSetOut::AwaitMarchStart(SetOutTarget target, bool heroWent, std::set<std::string> before) {
    // The answer comes in a later frame; by the time the request's progress circle is gone it has been handled.
    // A march of this kind whose id was not running before is the one the reply started, whatever else of the
    // kind ended meanwhile.
    co_await engine::NextFrame{};
    co_await engine::Until{[] { return !RequestOut(); }};
    const std::set<std::string> now = MarchesOf(target);
    const bool started =
        std::any_of(now.begin(), now.end(), [&](const std::string& id) { return !before.contains(id); });
    if (started) OnMarchStarted(target, heroWent);
}

void TroopAttackSetOut::OnMarchStarted(SetOutTarget target, bool heroWent) {
    const engine::Object* screen = attackScreen.TryGet();
    if (screen != nullptr && screen->ActiveSelf()) CloseAttackScreen();
    if (!heroWent) return;
    const army::HeroManager* heroes = army::HeroManager::instance.TryGet();
    army::Hero* hero = heroes != nullptr ? heroes->selectedHero.TryGet() : nullptr;
    if (hero == nullptr) return;
    // An encampment keeps the hero for as long as it is held; a tile's own reply records its state.
    switch (target) {
        case SetOutTarget::Encampment:
            hero->setAvalability(false);
            if (hero->currentData != nullptr) hero->currentData->data.state = 3;
            if (army::HeroManager::setSelectedHeroState) army::HeroManager::setSelectedHeroState(std::any(3));
            break;
        case SetOutTarget::ResourceTile:
            hero->setAvalability(false);
            break;
        default:
            break;
    }
}

}  // namespace marches
