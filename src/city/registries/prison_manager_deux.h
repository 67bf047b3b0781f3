#pragma once
// The prison's level on its plot.

#include "city/registries/level_registry.h"

namespace city {

class PrisonManagerDeux : public RegistryManager<PrisonManagerDeux> {
public:
    using RegistryManager<PrisonManagerDeux>::RegistryManager;
};

}  // namespace city
