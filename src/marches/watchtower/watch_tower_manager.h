#pragma once
// The watchtower: its level, its table of benefits, and the warnings of marches coming towards the castle, one
// for each march timer id, in the order they came. The Parts that start and end those marches add and remove
// the warnings; a second warning for an id that has one is not added.

#include <cstdint>
#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"
#include "engine/json/json_fields.h"
#include "marches/watchtower/watch_tower_data_holder.h"

namespace marches {

class WatchTowerManager : public city::RegistryManager<WatchTowerManager> {
public:
    using city::RegistryManager<WatchTowerManager>::RegistryManager;

    // The highest watchtower level owned when the last warning came, -1 without a watchtower.
    std::int32_t currentWatchTowerLevel = -1;
    // March timer id to its warning, in the order they came.
    engine::OrderedMap<WatchTowerDataHolder> watchTowerDataHolder;

    void AddNotificationInWatchTower(const WatchTowerDataHolder& holder);
    // Removes the warning of that march; nothing for an id without one.
    void DeleteWatchTowerNotification(const std::string& id);
    bool HasWarning(const std::string& id) const { return watchTowerDataHolder.contains(id); }

    void InitializeWatchTowerBenefits(const std::vector<city::BuildingLevelSpecific>& levels);
};

}  // namespace marches
