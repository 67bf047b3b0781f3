// The requests that send troops to a monster, a resource tile or an encampment, and the two that bring them back
// from a tile or an encampment. The target's cell and name are taken when the request leaves, so a tap on the map
// while the answer is out does not move the march.
#include <any>
#include <memory>

#include "army/heroes/hero.h"
#include "army/heroes/hero_manager.h"
#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_events/tile_events.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_requests/march_request_table.h"
#include "marches/march_requests/march_requests.h"
#include "marches/march_requests/site_reply_records.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_input/kingdom_info.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/placement/kingdom_object_pool.h"

namespace marches {
namespace {

// Does not empty the reply first, so the caller must hand over a fresh object. Most handlers here
// declare a new one; the monster attack, which reuses the kept reply, clears it itself. On false
// the handler returns, with no march and no refusal shown.
template <class Reply>
bool ReadReply(const std::string& text, Reply& reply, std::string_view what) {
    if (engine::ReadJson(text, reply)) return true;
    engine::LogWarning("marches: an unreadable {} reply; skipped", what);
    return false;
}

// Carries the monster attack, the gathering and the encampment. The handler is moved into the
// pipeline and runs later, so it must own copies of what it uses.
void SendJson(MarchRequest request, const std::string& body, core::ResponseHandlerDelegate onReply) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestRawOld(APIConst::OnBase(RowOf(request).path), APIConst::TOKEN_HEADER, pipeline.logInToken, body,
                               std::move(onReply));
}

// Carries the two requests that bring troops home, each of which sends a single field, the id of
// the map element.
void SendForm(MarchRequest request, const engine::WebForm& form, core::ResponseHandlerDelegate onReply) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(APIConst::OnBase(RowOf(request).path), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  form, std::move(onReply));
}

// The cell the player tapped last: the target whose popup led to the request.
glm::ivec2 TouchedCell() {
    // Without the input UI the cell is (0, 0), which the callers use as it is.
    const world::KingdomInputUI* input = world::KingdomInputUI::instance.TryGet();
    return input != nullptr ? input->touchCoordinates : glm::ivec2(0);
}

// Null while there is no KingdomInfo, so callers test it before they read a name.
const world::KingdomInfo* Info() { return world::KingdomInfo::instance.TryGet(); }

// The hero that went with the march is out: its state is 5, and whoever shows the hero hears of it.
void HeroOut() {
    // The two steps are independent. The state is written only when a selected hero with data
    // exists, but the callback is called whenever one is set. It receives an int inside a
    // std::any, so a listener has to take it out as an int.
    const army::HeroManager* heroes = army::HeroManager::instance.TryGet();
    army::Hero* hero = heroes != nullptr ? heroes->selectedHero.TryGet() : nullptr;
    if (hero != nullptr && hero->currentData != nullptr) hero->currentData->data.state = 5;
    if (army::HeroManager::setSelectedHeroState) army::HeroManager::setSelectedHeroState(std::any(5));
}

// Gives SetPrison the one-argument shape of an ExtraSteps step, so it can be assigned to one
// directly.
void HidePrison(core::KingdomViewTimerDataUnit& timer) { SetPrison(timer, false); }

}  // namespace

// Target cell, monster name and hero key are all copied before sending; the reply supplies only
// the time, the message and the march's id.
void MarchRequests::AttackingMonster(const MonsterAttack& body) {
    const glm::ivec2 target = TouchedCell();
    const std::string name = Info() != nullptr ? Info()->recentMonsterAttackName : std::string();
    SendJson(MarchRequest::AttackingMonster, engine::WriteJson(body),
             [target, name, hero = body.hero_stat_key](const std::string& text) {
                 AttackResponseMessage& reply = response();
                 // The object still holds the last castle or monster attack. Without this reset, a
                 // reply lacking `data` could keep the former march's time and pass for a success
                 // instead of a refusal.
                 reply = AttackResponseMessage{};
                 if (!ReadReply(text, reply, "monster attack")) return;
                 ScheduledReply scheduled{reply.data.total_time, reply.message, {}};
                 scheduled.stage.from = OwnCastleCell();
                 scheduled.stage.to = target;
                 scheduled.stage.name = name;
                 scheduled.stage.id = reply.data._id;
                 ExtraSteps steps;
                 // Runs before the timer is registered, so the marker already has its hero by
                 // then. The key is captured by copy because this step outlives neither the body
                 // nor the request that gave it, and it may be empty when no hero goes.
                 steps.beforeRegister = [hero](core::KingdomViewTimerDataUnit& timer) {
                     HidePrison(timer);
                     AttackScoutNotificationUnit* marker = MarkerOf(timer);
                     // A timer may have no marker, and a march without a hero has an empty key; in
                     // both cases no hero is created.
                     if (marker != nullptr && !hero.empty()) marker->createAttackerHero(hero);
                 };
                 OnScheduled(MarchRequest::AttackingMonster, std::move(scheduled), steps);
             });
}

// Works as the monster attack does, but passes the hero key on in the stage instead of creating
// the hero on the marker itself.
void MarchRequests::GrabResourceTile(const ResourceTileScheduleData& body) {
    const glm::ivec2 target = TouchedCell();
    const std::string name = Info() != nullptr ? Info()->recentResourceTile : std::string();
    SendJson(MarchRequest::GrabResourceTile, engine::WriteJson(body),
             [target, name, hero = body.hero_stat_key](const std::string& text) {
                 ResourceTileScheduleResponseData reply;
                 if (!ReadReply(text, reply, "gathering")) return;
                 ScheduledReply scheduled{reply.data.total_time, reply.message, {}};
                 scheduled.stage.from = OwnCastleCell();
                 scheduled.stage.to = target;
                 scheduled.stage.name = name;
                 scheduled.stage.id = reply.data._id;
                 scheduled.stage.heroKeys = std::vector<std::string>{hero};
                 ExtraSteps steps;
                 // Here the steps wait until the timer is registered. The hero is marked as out
                 // only when the body named one; a march of troops alone leaves the selected
                 // hero's state as it was.
                 steps.afterRegister = [hero](core::KingdomViewTimerDataUnit& timer) {
                     HidePrison(timer);
                     if (!hero.empty()) HeroOut();
                 };
                 OnScheduled(MarchRequest::GrabResourceTile, std::move(scheduled), steps);
             });
}

// The one request here that does not go through OnScheduled. A reply with time goes to
// ResourceTileTimerMaster, the same handling a gathering push gets, so the stage is started in one
// place for both.
void MarchRequests::WithdrawResourceTileTroops(const std::string& kingdom_view_id) {
    if (kingdom_view_id.empty()) {
        engine::LogWarning("marches: a withdrawal that names no tile; nothing sent");
        return;
    }
    SendForm(MarchRequest::WithdrawResourceTileTroops, {{"kingdom_view_id", kingdom_view_id}},
             [](const std::string& text) {
                 ResourceTileScheduleAutoResponseData reply;
                 if (!ReadReply(text, reply, "withdrawal")) return;
                 // The answer names the stage as a gathering push does; only a refusal fetches the map again.
                 if (reply.total_time == 0) {
                     // With a total_time of 0 the player sees the row's failure prefix and the
                     // server's message, and no timer is touched. With 90, say, this branch is
                     // passed over and the reply goes on whole.
                     Refuse(RowOf(MarchRequest::WithdrawResourceTileTroops), reply.message);
                     return;
                 }
                 ResourceTileTimerMaster(reply);
             });
}

// Two cells are kept: `target`, the tapped cell where the march ends, and `camp`, the cell the
// body sends to the server, where the encampment object is placed. The march bears the player's
// own name, as there is no enemy to name.
void MarchRequests::ScheduleEncampment(const EncampmentData& body) {
    const glm::ivec2 target = TouchedCell();
    const glm::ivec2 camp{body.x_axis, body.y_axis};
    SendJson(MarchRequest::ScheduleEncampment, engine::WriteJson(body),
             [target, camp, hero = body.hero_stat_key](const std::string& text) {
                 EncampmentScheduleResponse reply;
                 if (!ReadReply(text, reply, "encampment")) return;
                 ScheduledReply scheduled{reply.total_time, reply.message, {}};
                 scheduled.stage.from = OwnCastleCell();
                 scheduled.stage.to = target;
                 scheduled.stage.name = steps::MyName();
                 scheduled.stage.id = reply.data._id;
                 scheduled.stage.heroKeys = std::vector<std::string>{hero};
                 ExtraSteps steps;
                 // Runs before the march is built. The refresh is called first and the encampment
                 // is asked of the pool after it, so keep this order when adding steps.
                 steps.beforeBuild = [camp] {
                     steps::MapRefresh();
                     world::KingdomObjectPool* pool = world::KingdomObjectPool::instance.TryGet();
                     const world::KingdomObjectHandler* map = world::KingdomObjectHandler::instance.TryGet();
                     // Both are needed: the pool hands out the object and the map supplies the
                     // range object passed with it. If either is missing the encampment is not
                     // placed, but the march still starts.
                     if (pool != nullptr && map != nullptr) {
                         pool->GetObject(world::KingdomObjectType::Encampment, camp.x, camp.y, map->rangeObj);
                     }
                 };
                 steps.beforeRegister = HidePrison;
                 OnScheduled(MarchRequest::ScheduleEncampment, std::move(scheduled), steps);
             });
}

// The march runs the other way round from the rest: it starts at the camp and ends at the player's
// castle. An empty id is stopped here, before anything is sent.
void MarchRequests::CallBackTroopsEncampment(const std::string& kingdom_view_id) {
    if (kingdom_view_id.empty()) {
        engine::LogWarning("marches: a call-back that names no encampment; nothing sent");
        return;
    }
    // Taken before sending, because the start of the march is this cell and not one from the
    // reply.
    const glm::ivec2 camp = TouchedCell();
    SendForm(MarchRequest::CallBackTroopsEncampment, {{"kingdom_view_id", kingdom_view_id}},
             [camp](const std::string& text) {
                 EncampmentData1::EncampmentResponse::RootObject reply;
                 if (!ReadReply(text, reply, "call-back")) return;
                 // The body holds only an id, so the hero's key comes from the reply. It is empty
                 // when the reply names no hero, and then the hero's state stays untouched in the
                 // last step.
                 const std::string hero = reply.data.userherodetails.herostatdata.stats_key;
                 ScheduledReply scheduled{reply.data.total_time, reply.message, {}};
                 scheduled.stage.from = camp;
                 scheduled.stage.to = OwnCastleCell();
                 scheduled.stage.name = steps::MyName();
                 scheduled.stage.id = reply.data._id;
                 scheduled.stage.heroKeys = std::vector<std::string>{hero};
                 ExtraSteps steps;
                 steps.afterRegister = HidePrison;
                 steps.afterButtons = [hero](core::KingdomViewTimerDataUnit&) {
                     if (!hero.empty()) HeroOut();
                 };
                 OnScheduled(MarchRequest::CallBackTroopsEncampment, std::move(scheduled), steps);
             });
}

}  // namespace marches
