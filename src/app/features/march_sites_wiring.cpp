#include "app/features/feature_wiring.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "marches/encampments/encampment_manager.h"
#include "marches/encampments/encampment_screen_layout.h"
#include "marches/march_requests/march_requests.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_input/map_operation_hooks.h"

namespace app {

// The marches to monsters, resource tiles and encampments: the encampment list over the map screen with its
// opening button, and the map popup's call-back and a gathering bar's withdrawal.
void WireMarchSites(FeatureWiring& wiring) {
    engine::Object& home = wiring.managers.AddChild("Encampments");
    auto& encampments = home.AddComponent<marches::EncampmentManager>();
    const auto* input = wiring.managers.GetComponent<world::KingdomInputUI>();
    engine::Object* mapScreen = input != nullptr ? input->kingdomViewScreen.TryGet() : nullptr;
    if (mapScreen != nullptr) {
        marches::BuildEncampmentList(*mapScreen, encampments);
    } else {
        engine::LogError("WireMarchSites: no map screen for the encampment list");
    }

    world::MapOperationHooks& hooks = world::MapOperationHooks::Get();
    hooks.CallBackTroopsEncampment = [](const std::string& id) {
        marches::MarchRequests::CallBackTroopsEncampment(id);
    };
    hooks.WithdrawResourceTileTroops = [](const std::string& id) {
        marches::MarchRequests::WithdrawResourceTileTroops(id);
    };
}

}  // namespace app
