#pragma once
// The stronghold's level and the city-wide figures that follow from it: march size and slots, alliance helps,
// encampments, and the attack, defence and production boosts that research, VIP and the shop add.

#include <cstdint>
#include <string>
#include <string_view>

#include "city/registries/level_registry.h"

namespace city {

class StrongholdManagerDeux : public RegistryManager<StrongholdManagerDeux> {
public:
    using RegistryManager<StrongholdManagerDeux>::RegistryManager;

    // The shop boosts' share of the totals, added by the active-boost fetch and taken off by their expiry.
    std::int64_t currentFarmActiveBoost = 0;
    std::int64_t currentLoggingCampActiveBoost = 0;
    std::int64_t currentMineActiveBoost = 0;
    std::int64_t currentVillaActiveBoost = 0;
    std::int64_t currentQuarryActiveBoost = 0;
    std::int64_t currentAttackActiveBoost = 0;
    std::int64_t currentDefenseActiveBoost = 0;

    // The stronghold panel's row of one building kind, after that kind's plots changed.
    void UpdateStrongholdPanel(const std::string& building_id);
    void UpdateUserCastleSkinMenu();
    // The heading over the panel's building list.
    void SetBuildingsHeading(std::string_view heading);
    void UpdateStrongholdUIData();
    // Recomputes the totals from the stronghold's level, research and VIP.
    void RefreshActiveBoosts();
};

}  // namespace city
