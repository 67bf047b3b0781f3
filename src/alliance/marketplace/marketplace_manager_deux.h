#pragma once
// The marketplace's level on its plot.

#include "city/registries/level_registry.h"

namespace alliance {

class MarketplaceManagerDeux : public city::RegistryManager<MarketplaceManagerDeux> {
public:
    using city::RegistryManager<MarketplaceManagerDeux>::RegistryManager;
};

}  // namespace alliance
