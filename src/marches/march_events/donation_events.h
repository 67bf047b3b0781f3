#pragma once
// The marches of troops and resources sent between alliance members, as each party sees them: the receiver is
// warned and sees the donation coming ("Getting "), the warning goes when it arrives, and the carriers or the
// troops walk home when it is over. The march's name lists what it carries and whom it goes to or comes from.

#include <string>
#include <vector>

#include "marches/march_events/site_event_records.h"
#include "marches/march_timers/march_enums.h"

namespace marches {

// The text source of a troop donation: the sender sent the troops out and the receiver holds them, whichever way
// the march goes.
struct TroopDonationUI {
    std::string sender_username;
    std::string receiver_username;
    std::vector<DonatedTroop> troopDonationList;
};

struct ResourceDonationUIData {
    std::string sender_username;
    std::string receiver_username;
    Dataresourceobj dataResourceObj;
};

// "Swordsman X20, Archer X5 from Maren": each kind with a count, then the other party as the kind reads it.
std::string TroopDonationText(const TroopDonationUI& source, EnumData::MarchTimerTypes kind);
// "300 stone, 50 food to Maren".
std::string ResourceDonationText(const ResourceDonationUIData& source, EnumData::MarchTimerTypes kind);

class DonationEvents {
public:
    // "informfortroopdonation" and "afterresourcedonatedcompletely", handed the payload's JSON text.
    static void TroopDonationTimerMaster(const std::string& json);
    static void ResourceDonationTimerMaster(const std::string& json);
};

}  // namespace marches
