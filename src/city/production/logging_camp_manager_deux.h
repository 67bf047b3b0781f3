#pragma once
// The level of every LoggingCamp of the city and its production panel, which shows the wood it makes.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace city {

class LoggingCampManagerDeux : public RegistryManager<LoggingCampManagerDeux> {
public:
    using RegistryManager<LoggingCampManagerDeux>::RegistryManager;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);
};

}  // namespace city
