#pragma once
// The treasury's requests through the pipeline: the start-up fetch of the deposit (the sequence polls
// `goldActiveTreasuryDataGetSetDone`) and the deposit itself.

#include <cstdint>
#include <string>

namespace city {

class TreasuryRequests {
public:
    static inline bool goldActiveTreasuryDataGetSetDone = false;

    static void GetTreasuryDataFromMainServer();
    // POSTs the deposit; its answer goes to the treasury for the plot it was made on.
    static void SetGoldToInvestAPIHit(const std::string& building_id, const std::string& plot_id,
                                      const std::string& amount, std::int64_t time);
};

}  // namespace city
