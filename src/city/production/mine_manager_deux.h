#pragma once
// The level of every Mine of the city and its production panel, which shows the ore it makes.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace city {

class MineManagerDeux : public RegistryManager<MineManagerDeux> {
public:
    using RegistryManager<MineManagerDeux>::RegistryManager;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);
};

}  // namespace city
