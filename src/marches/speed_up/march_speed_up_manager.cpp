/*
 * Sends the paid speed-up and recall requests of a march and applies their answers to its timer.
 * Both entry points check that the march is still in the stage the item was chosen for, store a
 * reply closure in responseData and then post. A speed-up's answer goes through the onResponseDone
 * closure to MarchRebuild. A recall's answer changes the march's kind and ends in
 * updateRecallOnResponse, which the recall push in speed_up_events.cpp also uses. Replies come
 * later, so the closures keep copies, shared pointers and handles instead of references to the
 * caller's data.
 */
#include "marches/speed_up/march_speed_up_manager.h"

#include <cmath>

#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_timers/kingdom_view_timer_response.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_rebuild.h"
#include "marches/march_timers/march_stage.h"
#include "marches/speed_up/recall_words.h"
#include "marches/speed_up/speed_up_paths.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/sound/sound_manager.h"

namespace marches {
namespace {

constexpr std::string_view kRecallApi = "api/auth/recallfrommarching";

// The pointer form of any_cast gives null for an empty or differently typed packData instead of
// throwing, so callers have one null check for a wrong payload and for a row that is gone.
progression::ShopItemScript* ItemRow(const std::any& packData) {
    const auto* handle = std::any_cast<engine::Handle<progression::ShopItemScript>>(&packData);
    return handle != nullptr ? handle->TryGet() : nullptr;
}

// One unit of the chosen item, whatever count the item screen offered: the server took one.
void SpendOne(const std::any& packData) {
    // The row is looked up again, not carried over from the request, because it may have gone
    // while the answer was on its way.
    progression::ShopItemScript* row = ItemRow(packData);
    progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    if (row == nullptr || shop == nullptr) {
        engine::LogError("marches: the item a march was paid with is gone; its use is not shown");
        return;
    }
    shop->OnItemUsed(*row, 1);
}

// The march now running under the id, while it is still the stage of `kind`; null (logged) once that stage ended.
std::shared_ptr<core::KingdomViewTimerDataUnit> RunningStage(const std::string& id, EnumData::MarchTimerTypes kind) {
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    // Casting a null pointer gives null, so a missing time manager, an unknown id and a timer of
    // another class all end in the same check below.
    auto march =
        std::dynamic_pointer_cast<core::KingdomViewTimerDataUnit>(timers != nullptr ? timers->Find(id) : nullptr);
    // Finding the id is not enough: a recalled march is registered again under the same id with
    // its returning kind, and an item chosen for the way out must not be sent for the way back.
    if (march == nullptr || march->marchType != kind) {
        engine::Log("marches: the stage of {} that the item was chosen for has ended; nothing is sent", id);
        return nullptr;
    }
    return march;
}

glm::ivec2 Truncated(glm::vec2 cell) {
    return {static_cast<std::int32_t>(std::trunc(cell.x)), static_cast<std::int32_t>(std::trunc(cell.y))};
}

}  // namespace

void MarchSpeedUpManager::MarchSpeedUp(SpeedUpPath path, EnumData::MarchTimerTypes kind, const core::SpeedUpData& d) {
    const SpeedUpRoute* route = RouteOf(path);
    if (route == nullptr || RunningStage(d.timerID, kind) == nullptr) return;
    const progression::ShopItemScript* row = ItemRow(d.packData);
    if (row == nullptr) {
        engine::LogError("marches: the item chosen to speed up {} is gone; nothing is sent", d.timerID);
        return;
    }
    // A copy, because d is the caller's and the reply closure outlives this call. The copy's
    // onResponseDone is replaced; d itself stays as it was.
    core::SpeedUpData sent = d;
    sent.onResponseDone = [canShowSpeedUp = d.canShowSpeedUp, canRecall = d.canRecall](const std::string& answer) {
        KingdomViewTimerResponse::RootObject parsed;
        if (!engine::ReadJson(answer, parsed)) {
            engine::LogWarning("marches: an unreadable speed-up answer; skipped");
            return;
        }
        // The two button flags come from the request's own data and overwrite what was parsed. The
        // answer is then written out as JSON again, the form updateKingdomViewTimer is given.
        parsed.data.showSpeedUp = canShowSpeedUp;
        parsed.data.showRecall = canRecall;
        MarchRebuild::updateKingdomViewTimer(engine::WriteJson(parsed));
    };
    // Set before the post, so the handler is in place when the answer comes. The handle lets a
    // late answer pass without effect once this manager is gone.
    responseData = [self = engine::Handle<MarchSpeedUpManager>(*this), sent,
                    sound = route->sound](const std::string& answer) {
        if (MarchSpeedUpManager* live = self.TryGet()) live->OnSpeedUpAnswer(sent, sound, answer);
    };
    PostData(APIConst::OnBase(route->api),
             engine::WebForm{{"timer_id", d.timerID}, {"shop_id", row->itemDataUnit.shop_id}});
}

void MarchSpeedUpManager::OnSpeedUpAnswer(const core::SpeedUpData& d, bool sound, const std::string& answer) {
    SpendOne(d.packData);
    if (d.onResponseDone) d.onResponseDone(answer);
    if (!sound) return;
    // Reached just for routes whose row asks for a sound, after the answer has been handed on;
    // without a sound manager the rest still stands.
    if (ui::SoundManager* sounds = core::MakeSingleton::Sound()) {
        sounds->PlaySound(art::AllGameAudioNames::MarchSpeedUpSound);
    }
}

void MarchSpeedUpManager::onRecallMarching(const core::RecallData& r) {
    if (r.kingdomViewTimerDataUnit == nullptr) {
        engine::LogWarning("marches: a recall of {} without its march; nothing is sent", r.timerID);
        return;
    }
    const std::shared_ptr<core::KingdomViewTimerDataUnit> k =
        RunningStage(r.kingdomViewTimerDataUnit->timerDicID, r.kingdomViewTimerDataUnit->marchType);
    if (k == nullptr) return;
    const RecallTurn* turn = RecallTurnOf(k->marchType);
    // The marker is required because its position is the turning cell that the request reports.
    const AttackScoutNotificationUnit* marker = MarkerOf(*k);
    if (turn == nullptr || marker == nullptr) {
        // A gathering has no marker: its way home is the withdrawal from its tile.
        engine::Log("marches: {} is not recalled this way; nothing is sent", k->timerDicID);
        return;
    }
    const progression::ShopItemScript* row = ItemRow(r.packData);
    if (row == nullptr) {
        engine::LogError("marches: the item chosen to recall {} is gone; nothing is sent", k->timerDicID);
        return;
    }
    // Fixed at the moment of sending: the same cell goes to the server and into the closure, where
    // it serves as the turning point if the marker is gone by the time the answer arrives.
    const glm::ivec2 at = Truncated(marker->currentPositionOfTroops);
    // Holding k as a shared pointer keeps the march's record alive even if its timer is removed
    // before the answer.
    responseData = [self = engine::Handle<MarchSpeedUpManager>(*this), k, r, returning = turn->returning,
                    at](const std::string& answer) {
        if (MarchSpeedUpManager* live = self.TryGet()) live->OnRecallAnswer(k, r, returning, at, answer);
    };
    PostData(APIConst::OnBase(kRecallApi), engine::WebForm{{"timer_id", k->timerDicID},
                                                           {"type", std::string(turn->type)},
                                                           {"shop_id", row->itemDataUnit.shop_id},
                                                           {"x", std::to_string(at.x)},
                                                           {"y", std::to_string(at.y)}});
}

void MarchSpeedUpManager::OnRecallAnswer(const std::shared_ptr<core::KingdomViewTimerDataUnit>& sent,
                                         const core::RecallData& r, EnumData::MarchTimerTypes returning,
                                         glm::ivec2 turned, const std::string& answer) {
    RecallResponse::RootObject parsed;
    if (!engine::ReadJson(answer, parsed)) {
        engine::LogWarning("marches: an unreadable recall answer for {}; skipped", sent->timerDicID);
        return;
    }
    // A refused recall leaves here, before the item is spent and before the march's kind is
    // touched.
    if (!parsed.success) return;
    SpendOne(r.packData);
    // The record running now, when a rebuild replaced the one the request was sent for.
    const core::TimeManager* timers = core::TimeManager::instance.TryGet();
    auto k = std::dynamic_pointer_cast<core::KingdomViewTimerDataUnit>(
        timers != nullptr ? timers->Find(sent->timerDicID) : nullptr);
    // If the timer has gone or already runs another stage, the record the request was sent for is
    // turned instead, since the server has accepted the recall.
    if (k == nullptr || k->marchType != sent->marchType) k = sent;
    // Must come before the call below, which copies k's kind into the new stage and does not
    // change it itself.
    k->marchType = returning;
    updateRecallOnResponse(k, parsed, true, turned);
}

void MarchSpeedUpManager::updateRecallOnResponse(const std::shared_ptr<core::KingdomViewTimerDataUnit>& k,
                                                 const RecallResponse::RootObject& answer, bool iAmAttacker,
                                                 glm::ivec2 turned) {
    if (k == nullptr || !answer.success) return;
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return;
    const AttackScoutNotificationUnit* marker = MarkerOf(*k);
    // A marker that still stands wins over the passed cell, as it may have moved on while the
    // request was out. For a push, the listener has already put the marker on the push's cell, so
    // both agree.
    if (marker != nullptr) turned = Truncated(marker->currentPositionOfTroops);
    // The start must be saved as the new goal before it is overwritten. A march from (10, 10) to
    // (50, 30) turned at (30, 20) ends up running from (30, 20) to (10, 10).
    k->defenderCoordinates = k->attackerCoordinates;
    k->attackerCoordinates = turned;
    // The old timer goes before the new one is registered, because both use the same id. The
    // shared pointer k keeps the record readable for the lines below.
    timers->DeleteTimerWithID(k->timerDicID);

    MarchStage stage;
    stage.from = k->attackerCoordinates;
    stage.to = k->defenderCoordinates;
    stage.name = k->attacker_username;
    stage.total = answer.total_time;
    // The execution time counts as time already spent: a total of 120 with an execution time of 30
    // starts the way back 30 into its 120.
    stage.elapsed = answer.execution_time;
    stage.id = k->timerDicID;
    stage.kind = k->marchType;
    stage.family = k->masterMarchType;
    stage.heroKeys = k->user_hero_stats_key_arr;
    auto rebuilt = BuildStage(stage);
    if (rebuilt == nullptr) return;
    if (iAmAttacker) AddMarchButtons(*rebuilt, MarchButtons::S);
    Register(rebuilt);
}

}  // namespace marches
