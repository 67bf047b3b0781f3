#include "app/features/feature_wiring.h"
#include "app/scenes/hud_openers.h"
#include "army/training/training_layout.h"
#include "army/troops/troop_inventory.h"
#include "army/troops/troop_manager.h"
#include "army/troops/troop_pictures.h"
#include "army/troops/troop_roster_layout.h"
#include "city/buildings/building_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "engine/scene/object.h"

namespace app {
namespace {

template <class T>
T* Find(engine::Object& managers) {
    return managers.GetComponentInChildren<T>(true);
}

}  // namespace

// The troops' manager, the roster behind the bar's troop button, and the training screen that the Barracks and
// the Wall open from their panels. It stands after the city: those panels are the city's.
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

    // The stronghold's panel counts the food its army eats.
    army::TroopInventory::ReceiverFor(EnumData::GetTrainedTroopsDataFrom::StrongholdScreen) =
        [](const army::AllTrainedTroopsData& answer) {
            if (auto* stronghold = city::StrongholdManagerDeux::instance.TryGet()) {
                stronghold->TotalTrainedTroopsResponce(answer);
            }
        };

    city::BuildingManager* buildings = Find<city::BuildingManager>(wiring.managers);
    if (buildings == nullptr) return;
    for (const auto& entry : buildings->buildingIdToSpriteAndSpecificUIElementList) {
        engine::Object* panel = entry.specificGameObjectUIElement.TryGet();
        if (panel == nullptr || (entry.building_id != "Barracks" && entry.building_id != "Wall")) continue;
        army::BuildTrainingOpener(*panel, troops, entry.building_id == "Wall" ? "Build Traps" : "Train Troops");
    }
}

// The army: troops and training, and the topics that build on them, each wired from its own file.
void WireArmy(FeatureWiring& wiring) {
    WireTroops(wiring);
    WireBarracks(wiring);
    WireHeroes(wiring);
    WireHospital(wiring);
}

}  // namespace app
