#pragma once
// The start-up fetches of the donations still running between alliance members, for both parties: the sender's
// march out and home with its buttons, the receiver's with a watchtower warning while it comes. A row whose id
// runs a timer already (a push came first) is left alone; a row naming the player on neither side is skipped.

#include <string>
#include <vector>

#include "marches/march_events/site_event_records.h"
#include "marches/march_requests/march_request_records.h"

namespace marches {

class DonationRestores {
public:
    static inline bool resourceDonationGetSetDone = false;
    static inline bool troopDonationGetSetDone = false;

    static void GetResourceTimersFromBackEnd();
    static void GetTroopDonationTimersFromBackEnd();

    static void SpawnRunningResourceDonations(const std::string& json);
    static void SpawnRunningTroopDonationTimers(const std::string& json);

    static std::vector<DonatedTroop> GetDonatedTroops(const std::vector<UsersMarchingTroopData>& troops);
};

}  // namespace marches
