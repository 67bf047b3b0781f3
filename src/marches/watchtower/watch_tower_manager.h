#pragma once
// The watchtower's level and its table of benefits.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace marches {

class WatchTowerManager : public city::RegistryManager<WatchTowerManager> {
public:
    using city::RegistryManager<WatchTowerManager>::RegistryManager;

    void InitializeWatchTowerBenefits(const std::vector<city::BuildingLevelSpecific>& levels);
};

}  // namespace marches
