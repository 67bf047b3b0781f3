#pragma once
// The storehouse's level and its panel: how much of each resource the city holds at the plot's level, and how
// much of it raiders cannot take, after research.

#include <cstdint>
#include <string>

#include "city/registries/level_registry.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
}

namespace city {

class StoreHouseManagerDeux : public RegistryManager<StoreHouseManagerDeux> {
public:
    using RegistryManager<StoreHouseManagerDeux>::RegistryManager;

    // What each resource may reach with no storehouse: the login answer's `default_resource_capacity`.
    std::int64_t baseCapacityValue = 0;
    engine::Handle<engine::Label> stoneCapacityText, woodCapacityText, oreCapacityText, foodCapacityText,
        silverCapacityText;
    engine::Handle<engine::Label> stoneProtectionText, foodProtectionText, woodProtectionText, oreProtectionText,
        silverProtectionText;

    void Awake() override;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id);
};

}  // namespace city
