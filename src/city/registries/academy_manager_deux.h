#pragma once
// The academy's level on each of its plots.

#include "city/registries/level_registry.h"

namespace city {

class AcademyManagerDeux : public RegistryManager<AcademyManagerDeux> {
public:
    using RegistryManager<AcademyManagerDeux>::RegistryManager;
};

}  // namespace city
