// The rebuild of one of the player's timers after an alliance member helped it: the timer goes, and its
// feature's builder makes it again under the same identifier with the server's new times.
#include "core/timers/alliance_timer_lists.h"
#include "core/timers/castle_speed_up.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_rebuild.h"
#include "engine/base/log.h"

namespace core {

namespace {

// Which builder makes the timer again, and what it carries over; null for a timer that has none.
TimerBuilder* BuilderFor(TimerDataUnit& timer, TimerRebuild& rebuild) {
    TimerBuilders& builders = TimeManager::builders();
    // City timers are told by their record type and are settled entirely in this branch; one whose
    // kind has no case below returns null and never reaches the building test.
    if (CastleViewTimerDataUnit* castle = AsCastle(timer)) {
        rebuild.isGetAPI = castle->isGetAPI;
        switch (castle->castleTimerTypes) {
            case EnumData::CastleViewTimer::Research:
                rebuild.researchingLevel = castle->researchingLevel;
                rebuild.researchLesson = castle->researchLesson;
                rebuild.chapter_id = castle->chapter_id;
                rebuild.lesson_id = castle->lesson_id;
                return &builders.GetAcademyTimerData;
            case EnumData::CastleViewTimer::Healing:
                rebuild.heal_troops_data = castle->heal_troops_data;
                return &builders.GetHospitalTimerData;
            case EnumData::CastleViewTimer::TroopTraining:
                rebuild.troopStatsID = castle->troop_stats_id;
                rebuild.troopCount = castle->troopCount;
                return &builders.GetTroopTimerData;
            case EnumData::CastleViewTimer::Forging:
                // Forging carries a gear key derived from uiData and its own speed-up action,
                // which the other kinds here do not set.
                rebuild.gearStatKey = GearKeyOf(castle->uiData);
                rebuild.onSpeedUp = CastleSpeedUp::PayAtOnce();
                return &builders.GetForgeTimerData;
        }
        return nullptr;
    }
    // Both conditions are needed: a base-view timer that is not a building's has no builder.
    if (timer.masterTimerTypes == EnumData::MasterTimerTypes::BaseViewTimer && timer.isBuildingTimer) {
        rebuild.buildingID = timer.building_id;
        return &builders.GetBuildingTimerData;
    }
    return nullptr;
}

}  // namespace

// Replaces the timer rather than editing it in place: the old record is removed, updated as a
// source, and handed to the builder of its kind.
void TimeManager::UpdateTimerOnHelpReceivedFromAlliance(const std::string& timer_id, std::int32_t newTotalTime,
                                                        std::int32_t newExecutionTime) {
    std::shared_ptr<TimerDataUnit> timer = Find(timer_id);
    if (!timer) {
        engine::LogError("Could not find the key for timer reduction after help for : {}", timer_id);
        return;
    }
    // The shared pointer from Find keeps the record alive after its removal, which matters because
    // everything below still reads from it.
    DeleteTimerWithID(timer_id);
    timer->timeDuration = newTotalTime;
    timer->executedTime = newExecutionTime;
    timer->_received_help_count += 1;
    // The hook may be unset or may return null; in both cases the list is left alone. std::erase
    // removes every entry equal to the identifier, so the timer no longer counts as waiting for
    // help.
    if (AllianceTimerLists* lists = hooks().allianceLists ? hooks().allianceLists() : nullptr) {
        std::erase(lists->requestedForHelpTimersIDList, timer_id);
    }

    // Made after the times and the help count were changed, so whatever is taken from the record
    // is already new. With a total of 600 and 120 executed, those are the numbers the builder
    // gets.
    TimerRebuild rebuild = RebuildOf(*timer, newTotalTime, newExecutionTime);
    rebuild.is_helped = true;
    TimerBuilder* builder = BuilderFor(*timer, rebuild);
    if (builder == nullptr) {
        engine::LogWarning("Is not building timer");
        return;
    }
    // A null pointer above means that this kind has no builder at all; an empty function here
    // means that its feature has not supplied one yet.
    if (!*builder) {
        engine::LogWarning("timers: no builder yet to make {} again after help", timer_id);
        return;
    }
    AddTimerMaster((*builder)(rebuild));
}

}  // namespace core
