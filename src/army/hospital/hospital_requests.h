#pragma once
// The hospital's requests through the pipeline: a Hospital's wounded list, the heal request and the start-up
// fetch of running healings (the start-up queue polls `troopActiveHealingDataGetSetDone`).

#include <string>

#include "army/hospital/hospital_records.h"

namespace city {
struct PlotData;
}

namespace army {

class HospitalRequests {
public:
    static inline bool troopActiveHealingDataGetSetDone = false;

    // The wounded of the Hospital on the plot; the answer goes to the hospital for that plot.
    static void GetInjuredTroopsInHospital(const city::PlotData& buildingData);
    static void HealTroopsAPIHit(const HealRootObject& healRootObject);
    static void GetOnGoingTroopHealingData();
};

}  // namespace army
