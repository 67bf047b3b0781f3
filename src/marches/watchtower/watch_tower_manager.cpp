#include "marches/watchtower/watch_tower_manager.h"

#include "engine/base/log.h"

namespace marches {

void WatchTowerManager::InitializeWatchTowerBenefits(const std::vector<city::BuildingLevelSpecific>& levels) {
    engine::Log("WatchTowerManager: a table of {} levels is not built yet", levels.size());
}

}  // namespace marches
