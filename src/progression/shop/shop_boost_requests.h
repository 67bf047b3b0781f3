#pragma once
// The player's active shop boosts: fetched at start-up and again after a boost is used. The answer recomputes
// the stronghold's totals and lights the boosted buildings.

#include <functional>
#include <string>

namespace progression {

class ShopBoostRequests {
public:
    ShopBoostRequests() = delete;

    // Start-up polls this; cleared when the fetch leaves, set once its answer is handled.
    static inline bool userActiveBoostDataGetSetDone = false;
    // Run with a boost use's answer: fetches the boosts again.
    static inline std::function<void(const std::string& answer)> onGetUserBoosts;

    static void GetActiveUserBoosts();
    static void OnActiveUserBoosts(const std::string& text);
};

}  // namespace progression
