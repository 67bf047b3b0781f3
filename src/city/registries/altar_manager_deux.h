#pragma once
// The altar's level; `shopBoostActive` while an altar boost from the shop runs.

#include "city/registries/level_registry.h"

namespace city {

class AltarManagerDeux : public RegistryManager<AltarManagerDeux> {
public:
    using RegistryManager<AltarManagerDeux>::RegistryManager;
};

}  // namespace city
