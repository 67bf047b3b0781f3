#pragma once
// What a feature's builder is given to make a timer again after a speed-up or an alliance help: the new
// times, the same identifier and plot, the help state, and the fields its own kind carries over.

#include <cstdint>
#include <string>
#include <vector>

#include "core/timers/speed_up_data.h"
#include "core/timers/timer_related_items.h"

namespace core {

struct TimerRebuild {
    std::int64_t totalTime = 0;
    std::int64_t executionTime = 0;
    std::string timerDicID;
    std::string plot_id;
    std::int32_t _received_help_count = 0;
    bool is_helped = false;

    std::string buildingID;             // construction
    std::int32_t researchingLevel = 0;  // research
    std::string researchLesson;
    std::string chapter_id;
    std::string lesson_id;
    std::vector<HealTroopsData> heal_troops_data;  // healing
    std::string troopStatsID;                      // training
    std::int32_t troopCount = 0;
    bool isGetAPI = false;
    std::string gearStatKey;  // forging: the label stays "Forging " + this key
    OnSpeedUp onSpeedUp;      // forging: what its speed-up button pays through
};

}  // namespace core

namespace core {

struct TimerDataUnit;

// The fields every rebuild carries over: the identifier, plot and help state, with the new times.
TimerRebuild RebuildOf(const TimerDataUnit& old, std::int64_t totalTime, std::int64_t executionTime);
// The gear key of a forging timer's label ("Forging " + key); the label itself when it has no such start.
std::string GearKeyOf(const std::string& label);

}  // namespace core
