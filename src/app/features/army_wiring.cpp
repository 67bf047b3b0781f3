#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "army/training/training_layout.h"
#include "army/troops/troop_inventory.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_pictures.h"
#include "army/troops/troop_roster_layout.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "engine/scene/object.h"

namespace app {

// The troops' manager, the roster behind the bar's troop button, and the training screen that the barracks'
// tier windows open.
void WireTroops(FeatureWiring& wiring) {
    engine::Object& holder = wiring.managers.AddChild("TroopManager");
    auto& troops = holder.AddComponent<army::TroopManager>();
    army::FillTroopPictures(troops);
    army::BuildTroopRoster(wiring.screens, troops);
    army::BuildTrainingScreen(wiring.screens, troops);

    const engine::Handle<army::TroopManager> handle(troops);
    OpenerAction(Opener::TroopRoster) = [handle] {
        army::TroopManager* live = handle.TryGet();
        if (live == nullptr) return;
        if (engine::Object* screen = live->rosterScreen.TryGet()) screen->SetActive(true);
        live->OpenTroopMasterTrainer();
    };
    // The bars are laid out before the features fill their openers.
    if (engine::Object* opener = wiring.bars.FindDeep("TroopRoster")) opener->SetActive(true);

    // The stronghold's panel counts the food its army eats. The set-out and reinforcement screens fill their
    // receivers when they land.
    army::TroopInventory::receivers().TotalTrainedTroopsResponce = [](const army::AllTrainedTroopsData& answer) {
        if (auto* stronghold = city::StrongholdManagerDeux::instance.TryGet()) {
            stronghold->TotalTrainedTroopsResponce(answer);
        }
    };
}

// The army: troops and training, and the topics that build on them, each wired from its own file.
void WireArmy(FeatureWiring& wiring) {
    WireTroops(wiring);
    WireBarracks(wiring);
    WireHeroes(wiring);
    WireHospital(wiring);
}

}  // namespace app
