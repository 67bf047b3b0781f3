#pragma once
// The player's trained troops are never kept by the client: a screen that shows counts asks for the whole
// inventory, and the one parser hands the answer to the screen that asked. Two screens asking at once each get
// their own answer.
//
// Each screen that asks has a named receiver, filled by the screen's own feature: the troops fill the training
// screen's and the roster's, the city the stronghold's, the marches the set-out screen's and the embassy the
// reinforcement screen's. A receiver nobody filled is logged and skipped, and nothing is asked for it.

#include <functional>
#include <string>

#include "army/troops/troop_enums.h"

namespace army {

struct AllTrainedTroopsData;

class TroopInventory {
public:
    using Receiver = std::function<void(const AllTrainedTroopsData& answer)>;

    // The receivers, by the screen that asks.
    struct Receivers {
        Receiver OnResponsereceivedInattackScreen;          // the set-out screen (AttackScreen)
        Receiver OnResponsereceivedForTroopTrainingScreen;  // the training screen (TroopScreen)
        Receiver OnResponsereceivedForTroopMasterTrainer;   // the roster (MasterTroopTraining)
        Receiver OnResponsereceivedInTroopDonationScreen;   // the reinforcement screen (TroopDonationScreen)
        Receiver TotalTrainedTroopsResponce;                // the stronghold's panel (StrongholdScreen)
    };
    static Receivers& receivers();

    // The receiver of a screen; fill it from the screen's feature.
    static Receiver& ReceiverFor(EnumData::GetTrainedTroopsDataFrom screen);

    // GET "api/auth/gettrainedtroops" with the login token; on success the answer goes to OnTrainedTroopsResponse.
    // Nothing is asked for a screen without a receiver.
    static void GetTroopDataFromMainServer(EnumData::GetTrainedTroopsDataFrom gettingTrainedDataFrom);
    // Reads the inventory and hands it to the screen's receiver. A refusal ("success" false) is logged and
    // reaches no screen.
    static void OnTrainedTroopsResponse(const std::string& json, EnumData::GetTrainedTroopsDataFrom screen);
};

}  // namespace army
