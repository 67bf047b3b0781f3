#pragma once
// The level of every hospital of the city, and whether wounded troops wait in one.

#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/registries/level_registry.h"

namespace army {

class HospitalManagerDeux : public city::RegistryManager<HospitalManagerDeux> {
public:
    using city::RegistryManager<HospitalManagerDeux>::RegistryManager;

    // Whether the hospital on the plot holds wounded troops: its building signals it.
    void TroopsAvailablityInHospital(const std::string& plot_id, bool troopsExist);
    void OpenHospitalMenu();
};

}  // namespace army
