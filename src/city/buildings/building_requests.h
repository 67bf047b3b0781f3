#pragma once
// The city's requests that the game sends through the pipeline itself: the start-up fetch of the player's
// buildings and the build order. The start-up sequence polls `buildingGetSetDone`.

#include "city/city_enums.h"

namespace city {

class BuildingRequests {
public:
    static inline bool buildingGetSetDone = false;

    // GET the player's buildings; the answer places them, then the flag is set. A refusal leaves it clear.
    static void GetBuildingDataFromBackendInStart();
    // POST the selected plot, the selected row's building and the way of paying. The answer goes to the city for
    // the plot that was selected when the order left.
    static void UpgradeBuildingInCaseOfUpgradeLevel(EnumData::TypeAction buildType);
};

}  // namespace city
