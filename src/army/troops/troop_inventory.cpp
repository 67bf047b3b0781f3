#include "army/troops/troop_inventory.h"

#include "army/troops/troop_api.h"
#include "army/troops/troop_records.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"

namespace army {

TroopInventory::Receivers& TroopInventory::receivers() {
    static Receivers all;
    return all;
}

TroopInventory::Receiver& TroopInventory::ReceiverFor(EnumData::GetTrainedTroopsDataFrom screen) {
    using From = EnumData::GetTrainedTroopsDataFrom;
    Receivers& all = receivers();
    switch (screen) {
        case From::AttackScreen:
            return all.OnResponsereceivedInattackScreen;
        case From::TroopScreen:
            return all.OnResponsereceivedForTroopTrainingScreen;
        case From::MasterTroopTraining:
            return all.OnResponsereceivedForTroopMasterTrainer;
        case From::TroopDonationScreen:
            return all.OnResponsereceivedInTroopDonationScreen;
        case From::StrongholdScreen:
            return all.TotalTrainedTroopsResponce;
    }
    // A value outside the table takes no answer.
    static Receiver none;
    none = nullptr;
    return none;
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
