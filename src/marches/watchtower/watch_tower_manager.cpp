#include "marches/watchtower/watch_tower_manager.h"

#include "engine/base/log.h"

namespace marches {

void WatchTowerManager::AddNotificationInWatchTower(const WatchTowerDataHolder& holder) {
    currentWatchTowerLevel = GetMaxLevelAvailable();
    if (watchTowerDataHolder.contains(holder.id)) {
        engine::Log("watchtower: {} is already announced; the warning stays as it is", holder.id);
        return;
    }
    watchTowerDataHolder.insert({holder.id, holder});
}

void WatchTowerManager::DeleteWatchTowerNotification(const std::string& id) {
    if (watchTowerDataHolder.erase(id) == 0) engine::Log("watchtower: no warning for {}", id);
}

void WatchTowerManager::InitializeWatchTowerBenefits(const std::vector<city::BuildingLevelSpecific>& levels) {
    engine::Log("WatchTowerManager: a table of {} levels is not built yet", levels.size());
}

}  // namespace marches
