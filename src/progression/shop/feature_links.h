#pragma once
// What progression asks of the city and the alliance: the stronghold's totals, the boost effects of the
// buildings and whether the player is in an alliance. They are filled when the client is put together; an
// empty one is skipped (logged where the player would miss its effect).

#include <functional>
#include <string>

namespace progression {

struct FeatureLinks {
    // Recomputes the stronghold's totals from research and VIP.
    std::function<void()> RefreshActiveBoosts;
    // Applies the active shop boosts of an "allactiveshopboost" answer.
    std::function<void(const std::string& answer)> ActivateUserBoosts;
    // Whether the player is in an alliance.
    std::function<bool()> inAlliance;
    // The map's peace shield: sets the pending shield action of the shop rows.
    std::function<void()> ActivatePeaceShield;

    static FeatureLinks& Get();
};

}  // namespace progression
