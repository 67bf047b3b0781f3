#pragma once
// The storehouse's level and its panel of capacity and protection.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace city {

class StoreHouseManagerDeux : public RegistryManager<StoreHouseManagerDeux> {
public:
    using RegistryManager<StoreHouseManagerDeux>::RegistryManager;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);
};

}  // namespace city
