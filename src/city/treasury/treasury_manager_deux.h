#pragma once
// The treasury's level, its deposit panel and its screen.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace city {

class TreasuryManagerDeux : public RegistryManager<TreasuryManagerDeux> {
public:
    using RegistryManager<TreasuryManagerDeux>::RegistryManager;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);

    void OpenTreasuryScreen();
};

}  // namespace city
