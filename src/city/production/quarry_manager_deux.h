#pragma once
// The level of every Quarry of the city and its production panel, which shows the stone it makes.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace city {

class QuarryManagerDeux : public RegistryManager<QuarryManagerDeux> {
public:
    using RegistryManager<QuarryManagerDeux>::RegistryManager;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);
};

}  // namespace city
