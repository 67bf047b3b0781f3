/*
 * Asks the server for the player's trained troops and passes the parsed answer to the receiver
 * registered for the screen that asked. The screen value travels inside the request's callback, so
 * answers may arrive in any order and still reach their own screen. The receiver is tested before
 * asking and again on arrival, because it can be cleared in between.
 */
#include "army/troops/troop_inventory.h"

#include <array>

#include "army/troops/troop_api.h"
#include "army/troops/troop_records.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"

namespace army {

TroopInventory::Receiver& TroopInventory::ReceiverFor(EnumData::GetTrainedTroopsDataFrom screen) {
    static std::array<Receiver, 5> receivers;
    const auto index = static_cast<std::size_t>(screen);
    if (index >= receivers.size()) {
        static Receiver none;
        // A screen value outside the array gets a spare slot that is emptied on each such call, so
        // a receiver stored there is gone by the next look-up.
        none = nullptr;
        return none;
    }
    return receivers[index];
}

void TroopInventory::GetTroopDataFromMainServer(EnumData::GetTrainedTroopsDataFrom gettingTrainedDataFrom) {
    if (!ReceiverFor(gettingTrainedDataFrom)) {
        // No screen would take the answer.
        engine::LogWarning("TroopInventory: no screen takes the inventory for {}; not asked",
                           engine::NameOf(gettingTrainedDataFrom));
        return;
    }
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.GetRequest(
        APIConst::GET_TRAINED_TROOPS_URL(), pipeline.logInToken, APIConst::TOKEN_HEADER,
        [gettingTrainedDataFrom](const std::string& json) { OnTrainedTroopsResponse(json, gettingTrainedDataFrom); });
}

void TroopInventory::OnTrainedTroopsResponse(const std::string& json, EnumData::GetTrainedTroopsDataFrom screen) {
    AllTrainedTroopsData answer;
    if (!engine::ReadJson(json, answer) || !answer.success) {
        engine::LogError("All trained troops data failure");
        return;
    }
    const Receiver& receiver = ReceiverFor(screen);
    if (!receiver) {
        engine::LogWarning("TroopInventory: no screen takes the inventory for {}", engine::NameOf(screen));
        return;
    }
    receiver(answer);
}

}  // namespace army
