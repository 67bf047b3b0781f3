#pragma once
// The watchtower: its level, its table of benefits, and the warnings of marches coming towards the castle, one
// for each march timer id, in the order they came. The Parts that start and end those marches add and remove
// the warnings; a second warning for an id that has one is not added. While warnings stand the notification
// icon shows; a new one tints the screen's edge by the march's purpose and may sound the alarm.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"
#include "engine/json/json_fields.h"
#include "marches/watchtower/watch_tower_data_holder.h"

namespace engine {
class Graphic;
class Object;
}  // namespace engine

namespace ui {
class ObjectPool;
}

namespace marches {

class WatchTowerDataScript;

class WatchTowerManager : public city::RegistryManager<WatchTowerManager> {
public:
    using city::RegistryManager<WatchTowerManager>::RegistryManager;

    engine::Handle<engine::Object> notificationIcon;
    // The rows of the warning list and of the benefit list (EnumData::WatchtowerPool).
    engine::Handle<ui::ObjectPool> watchTowerObjectPool;
    // The glow round the screen's edge; it never takes a touch.
    engine::Handle<engine::Graphic> screenColorGlowImage;
    glm::vec4 attackingMarch{0.90f, 0.18f, 0.14f, 0.7f};
    glm::vec4 scoutingMarch{0.42f, 0.75f, 0.94f, 0.7f};
    glm::vec4 troopDonationMarch{0.25f, 0.75f, 0.29f, 0.7f};
    glm::vec4 resourceDonationMarch{0.86f, 0.48f, 0.24f, 0.7f};
    glm::vec4 heroReturningMarch{0.97f, 0.77f, 0.25f, 0.7f};

    // The highest watchtower level owned when the last warning came, -1 without a watchtower.
    std::int32_t currentWatchTowerLevel = -1;
    // March timer id to its warning, in the order they came.
    engine::OrderedMap<WatchTowerDataHolder> watchTowerDataHolder;
    // The warning rows, in the order they came.
    std::vector<engine::Handle<WatchTowerDataScript>> watchTowerNoficationObjects;
    // The benefit rows now shown.
    std::vector<engine::Handle<engine::Object>> goListToClear;

    void AddNotificationInWatchTower(const WatchTowerDataHolder& holder);
    // Removes the warning of that march; the main theme plays again whether or not there was one.
    void DeleteWatchTowerNotification(const std::string& id);
    bool HasWarning(const std::string& id) const { return watchTowerDataHolder.contains(id); }

    // One row for each level of the watchtower: the level and what its second parameter says.
    void InitializeWatchTowerBenefits(const std::vector<city::BuildingLevelSpecific>& levels);

private:
    void StartScreenGlowEffect(const std::string& marchPurpose);
    void ShowWatchTowerNotification(const WatchTowerDataHolder& holder);
};

}  // namespace marches
