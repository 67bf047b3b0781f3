#pragma once
// The gymnos's level, its panel (the experience a captured hero keeps) and its table of that benefit by level.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {
class ObjectPool;
}

namespace city {

class GymnosManagerDeux : public RegistryManager<GymnosManagerDeux> {
public:
    using RegistryManager<GymnosManagerDeux>::RegistryManager;

    engine::Handle<engine::Label> heroXPRetainedText;
    engine::Handle<ui::ObjectPool> objPool;  // holds "GymnosElementPrefab"
    std::vector<engine::Handle<engine::Object>> goListToClear;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);

    // Rebuilds the table of benefits from the building's level entries.
    void GenerateGymnosBuildingData(const std::vector<BuildingLevelSpecific>& levels);
};

}  // namespace city
