#pragma once
// The embassy's level, its table of benefits and its reinforcement screen.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace alliance {

class EmbassyManagerDeux : public city::RegistryManager<EmbassyManagerDeux> {
public:
    using city::RegistryManager<EmbassyManagerDeux>::RegistryManager;

    void InitializeEmbassyBenefits(const std::vector<city::BuildingLevelSpecific>& levels);
    void OpenEmbassy();
};

}  // namespace alliance
