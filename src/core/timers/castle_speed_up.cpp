/*
 * Pays for speeding up a city or building timer and rebuilds that timer from the server's answer.
 * castleViewSpeedUp posts the chosen item, and OnSpeedUpAnswer reports the item used, updates the
 * timer and then calls the requester back. The update picks a row of kSpeedUpRebuilds by the
 * registered timer's kind and the answer's type, lets it carry over the old record's data, and
 * registers what the feature's builder returns. Hooks and builders are filled from elsewhere and
 * are tested before use.
 */
#include "core/timers/castle_speed_up.h"

#include <array>
#include <string_view>

#include "core/frame/api_const.h"
#include "core/frame/string_constants.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/castle_view_timer_response.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rebuild.h"
#include "engine/base/log.h"

namespace core {

namespace {

using EnumData::MasterTimerTypes;

// One way a sped-up timer is made again: the registered record's kind, the answer's `timer_type`, the
// builder, and what the old record gives it. `carry` is false when the old record lacks what it needs.
struct SpeedUpRebuild {
    MasterTimerTypes kind;
    std::string_view timerType;
    // A pointer to member, not a copy of the function: the builder is looked up when an answer
    // arrives, so features may supply theirs after this table was built.
    TimerBuilder TimerBuilders::* builder;
    bool (*carry)(TimerDataUnit& old, TimerRebuild& rebuild);
};

// An unchecked cast. It relies on updateCastleViewTimerOnSpeedUp choosing a city row only when
// AsCastle has confirmed the record.
CastleViewTimerDataUnit& Castle(TimerDataUnit& old) { return static_cast<CastleViewTimerDataUnit&>(old); }

template <class Related>
const Related* RelatedOf(TimerDataUnit& old) {
    // The pointer form of any_cast gives null instead of throwing when relatedItems is empty or
    // holds another type, and the carry functions turn that into false.
    return std::any_cast<Related>(&Castle(old).relatedItems);
}

// Type names are compared exactly, capitals included. "Building" appears twice and is told apart
// by the timer's kind, so each pair of kind and type must stay unique.
const std::array<SpeedUpRebuild, 6> kSpeedUpRebuilds = {{
    {MasterTimerTypes::CastleViewTimers, "traintroop", &TimerBuilders::GetTroopTimerData,
     [](TimerDataUnit& old, TimerRebuild& rebuild) {
         const auto* troops = RelatedOf<TroopSpeedUpData>(old);
         if (troops == nullptr) return false;
         rebuild.troopStatsID = troops->troopStatsID;
         rebuild.troopCount = troops->troopCount;
         rebuild.isGetAPI = Castle(old).isGetAPI;
         return true;
     }},
    {MasterTimerTypes::CastleViewTimers, "TroopHeal", &TimerBuilders::GetHospitalTimerData,
     [](TimerDataUnit& old, TimerRebuild& rebuild) {
         const auto* healing = RelatedOf<TroopHealSpeedUpData>(old);
         if (healing == nullptr) return false;
         rebuild.heal_troops_data = healing->heal_troops_data;
         return true;
     }},
    {MasterTimerTypes::CastleViewTimers, "UserResearch", &TimerBuilders::GetAcademyTimerData,
     [](TimerDataUnit& old, TimerRebuild& rebuild) {
         const auto* research = RelatedOf<UserResearchSpeedUpData>(old);
         if (research == nullptr) return false;
         rebuild.researchingLevel = research->researchingLevel;
         rebuild.researchLesson = research->researchLesson;
         rebuild.chapter_id = Castle(old).chapter_id;
         rebuild.lesson_id = Castle(old).lesson_id;
         return true;
     }},
    {MasterTimerTypes::CastleViewTimers, "Building", &TimerBuilders::GetBuildingTimerData,
     [](TimerDataUnit& old, TimerRebuild& rebuild) {
         rebuild.buildingID = old.uiData;
         return true;
     }},
    {MasterTimerTypes::CastleViewTimers, "Forging", &TimerBuilders::GetForgeTimerData,
     [](TimerDataUnit& old, TimerRebuild& rebuild) {
         rebuild.isGetAPI = Castle(old).isGetAPI;
         rebuild.gearStatKey = GearKeyOf(old.uiData);
         rebuild.onSpeedUp = CastleSpeedUp::PayAtOnce();
         return true;
     }},
    {MasterTimerTypes::BaseViewTimer, "Building", &TimerBuilders::GetBuildingTimerData,
     [](TimerDataUnit& old, TimerRebuild& rebuild) {
         rebuild.buildingID = old.uiData;
         return true;
     }},
}};

}  // namespace

CastleSpeedUp::Hooks& CastleSpeedUp::hooks() {
    static Hooks filled;
    return filled;
}

// Copies the listed fields only; others, such as onResponseDone, keep their defaults, so a copy
// does not call the original requester back.
SpeedUpData CastleSpeedUp::createKingdomViewSpeedUpData(const SpeedUpData& val) {
    SpeedUpData copy;
    copy.timerID = val.timerID;
    copy.packData = val.packData;
    copy.quantity = val.quantity;
    copy.type = val.type;
    copy.canShowSpeedUp = val.canShowSpeedUp;
    copy.canRecall = val.canRecall;
    return copy;
}

// The returned action looks up the service when it runs, not when it is made, so a timer may hold
// it longer than the service lives.
OnSpeedUp CastleSpeedUp::PayAtOnce() {
    return [](const SpeedUpData& chosen) {
        if (CastleSpeedUp* speedUp = instance.TryGet()) {
            speedUp->castleViewSpeedUp(createKingdomViewSpeedUpData(chosen));
        } else {
            engine::LogWarning("timers: no city speed-up service for {}", chosen.timerID);
        }
    };
}

void CastleSpeedUp::castleViewSpeedUp(const SpeedUpData& data) {
    const std::string shopId = hooks().shopIdOf ? hooks().shopIdOf(data.packData) : std::string();
    // The answer comes later, so the choice is captured by value and the service through a handle
    // that is tested again. The handler has to be in place before PostData.
    responseData = [self = engine::Handle<CastleSpeedUp>(*this), data](const std::string& answer) {
        if (CastleSpeedUp* speedUp = self.TryGet()) speedUp->OnSpeedUpAnswer(data, answer);
    };
    PostData(APIConst::OnBase("api/auth/speedupcitytimers"),
             engine::WebForm{{std::string(StringConstants::TIMER_ID), data.timerID},
                             {std::string(StringConstants::SHOP_ID), shopId},
                             {std::string(StringConstants::SHOP_QUANT), std::to_string(data.quantity)}});
}

void CastleSpeedUp::OnSpeedUpAnswer(const SpeedUpData& data, const std::string& answer) {
    if (hooks().OnItemUsed) hooks().OnItemUsed(data.packData, data.quantity);
    updateCastleViewTimerOnSpeedUp(answer);
    // Called last, so the requester already sees the updated timers.
    if (data.onResponseDone) data.onResponseDone(answer);
}

void CastleSpeedUp::updateCastleViewTimerOnSpeedUp(const std::string& jsondata) {
    if (jsondata.empty()) return;
    const auto answer = CastleViewTimerResponse::RootObject::parse(jsondata);
    TimeManager* timers = TimeManager::instance.TryGet();
    // The shared pointer keeps the old record usable after ClearTimerMaster has removed it; its
    // kind is still read at the end.
    std::shared_ptr<TimerDataUnit> old = timers != nullptr ? timers->Find(answer.timer_id) : nullptr;
    if (!old) {
        engine::LogWarning("timers: a speed-up answer for {}, which runs no more", answer.timer_id);
        return;
    }
    if (old->masterTimerTypes == MasterTimerTypes::KingdomViewTimers) return;  // marches are sped up elsewhere

    const SpeedUpRebuild* way = nullptr;
    for (const SpeedUpRebuild& row : kSpeedUpRebuilds) {
        // True for rows of other kinds; for a city row it also demands a real city record, which
        // the cast in the carry functions depends on.
        const bool castle = row.kind != MasterTimerTypes::CastleViewTimers || AsCastle(*old) != nullptr;
        if (row.kind == old->masterTimerTypes && row.timerType == answer.timer_type && castle) way = &row;
    }
    TimerRebuild rebuild = RebuildOf(*old, answer.total_time, answer.execution_time);
    // Carrying comes before the old timer is cleared, so when no row fits or data is lacking, the
    // registered timer is left untouched.
    if (way == nullptr || !way->carry(*old, rebuild)) {
        engine::LogWarning("No Building Data Found..");
        return;
    }
    timers->ClearTimerMaster(answer.timer_id);
    // With a total of 600, an execution time of 600 stops here with the timer cleared, while 450
    // goes on to build a new one.
    if (answer.execution_time >= answer.total_time) return;  // finished: the server's completion event follows

    const TimerBuilder& builder = TimeManager::builders().*(way->builder);
    if (!builder) {
        engine::LogWarning("timers: no builder yet to make {} again after its speed-up", answer.timer_id);
        return;
    }
    std::shared_ptr<TimerDataUnit> fresh = builder(rebuild);
    // The base-view row carries no speed-up action, so it is set on the new timer here; without it
    // the rebuilt timer would not get this payment action from this path.
    if (fresh && old->masterTimerTypes == MasterTimerTypes::BaseViewTimer) fresh->onUseSeedUp = PayAtOnce();
    timers->AddTimerMaster(fresh);
}

}  // namespace core
