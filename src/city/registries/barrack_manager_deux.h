#pragma once
// The level of every barracks of the city.

#include "city/registries/level_registry.h"

namespace city {

class BarrackManagerDeux : public RegistryManager<BarrackManagerDeux> {
public:
    using RegistryManager<BarrackManagerDeux>::RegistryManager;
};

}  // namespace city
