#pragma once
// The wall's level.

#include "city/registries/level_registry.h"

namespace city {

class WallManagerDeux : public RegistryManager<WallManagerDeux> {
public:
    using RegistryManager<WallManagerDeux>::RegistryManager;
};

}  // namespace city
