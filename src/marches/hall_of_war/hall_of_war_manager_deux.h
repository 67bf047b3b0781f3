#pragma once
// The hall of war's level and its table of benefits.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace marches {

class HallOfWarManagerDeux : public city::RegistryManager<HallOfWarManagerDeux> {
public:
    using city::RegistryManager<HallOfWarManagerDeux>::RegistryManager;

    void InitializeHallOfWarBenefits(const std::vector<city::BuildingLevelSpecific>& levels);
};

}  // namespace marches
