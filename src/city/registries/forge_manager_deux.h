#pragma once
// The forge's level on its plot.

#include "city/registries/level_registry.h"

namespace city {

class ForgeManagerDeux : public RegistryManager<ForgeManagerDeux> {
public:
    using RegistryManager<ForgeManagerDeux>::RegistryManager;
};

}  // namespace city
