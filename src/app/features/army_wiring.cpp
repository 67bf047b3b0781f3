#include "app/features/feature_wiring.h"
#include "army/troops/troop_manager.h"
#include "engine/scene/object.h"

namespace app {

// The troops' manager and screens. It stands after the city: the Barracks and Wall panels are the city's.
void WireTroops(FeatureWiring& wiring) {
    engine::Object& troops = wiring.managers.AddChild("TroopManager");
    troops.AddComponent<army::TroopManager>();
}

// The army: troops and training, and the topics that build on them, each wired from its own file.
void WireArmy(FeatureWiring& wiring) {
    WireTroops(wiring);
    WireHospital(wiring);
}

}  // namespace app
