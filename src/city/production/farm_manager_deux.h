#pragma once
// The level of every Farm of the city and its production panel, which shows the food it makes.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace city {

class FarmManagerDeux : public RegistryManager<FarmManagerDeux> {
public:
    using RegistryManager<FarmManagerDeux>::RegistryManager;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);
};

}  // namespace city
