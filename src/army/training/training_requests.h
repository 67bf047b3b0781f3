#pragma once
// The training requests through the pipeline: a new training, and the start-up fetch of the running ones (the
// start-up sequence polls `runningTroopTrainingGetSetDone`).

#include <cstdint>
#include <string>

#include "city/city_enums.h"

namespace army {

class TrainingRequests {
public:
    static inline bool runningTroopTrainingGetSetDone = false;

    // POSTs "troop_statistics_id", "total_troops_count", "building_id", "plot_id" and "type" to
    // "api/auth/addtroopsfortrain"; the answer's message shows in a popup. On success the answer goes to the
    // troop manager and the training sound plays.
    static void TrainTroops(std::int32_t total_troop_count, const std::string& troop_stats_id,
                            const std::string& plot_id, const std::string& building_id,
                            EnumData::TypeAction typeAction);
    static void GetRunningBarrackTrainingsFromMainServer();
};

}  // namespace army
