#pragma once
// The level of every Villa of the city and its production panel, which shows the silver it makes.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace city {

class VillaManagerDeux : public RegistryManager<VillaManagerDeux> {
public:
    using RegistryManager<VillaManagerDeux>::RegistryManager;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);
};

}  // namespace city
