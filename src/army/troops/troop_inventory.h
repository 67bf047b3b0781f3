#pragma once
// The player's trained troops are never kept by the client: a screen that shows counts asks for the whole
// inventory, and the one parser hands the answer to the screen that asked. Two screens asking at once each get
// their own answer.
//
// The receivers of other features (the set-out screen, the reinforcement screen, the stronghold) register
// themselves here; a screen with no receiver gets nothing, logged.

#include <functional>
#include <string>

#include "army/troops/troop_enums.h"

namespace army {

struct AllTrainedTroopsData;

class TroopInventory {
public:
    using Receiver = std::function<void(const AllTrainedTroopsData& answer)>;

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
