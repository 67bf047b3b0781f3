#pragma once
// The gymnos's level, its panel and its table of benefits by level.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace city {

class GymnosManagerDeux : public RegistryManager<GymnosManagerDeux> {
public:
    using RegistryManager<GymnosManagerDeux>::RegistryManager;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);

    // Rebuilds the table of benefits from the building's level entries.
    void GenerateGymnosBuildingData(const std::vector<BuildingLevelSpecific>& levels);
};

}  // namespace city
