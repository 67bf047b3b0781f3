#include "app/features/feature_wiring.h"
#include "army/troops/troop_inventory.h"
#include "army/troops/troop_panel_reference_holder.h"
#include "engine/scene/object.h"
#include "marches/set_out/set_out_screen_layout.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_input/map_operation_hooks.h"

namespace app {
namespace {

marches::TroopAttackSetOut* SetOut() { return marches::TroopAttackSetOut::instance.TryGet(); }

}  // namespace

// The set-out screen over the map: the map popup's march buttons open it, the troop rows report to it, and it
// goes back to the map screen.
void WireSetOut(FeatureWiring& wiring) {
    engine::Object& home = wiring.managers.AddChild("Set Out");
    auto& setOut = home.AddComponent<marches::TroopAttackSetOut>();
    marches::BuildSetOutScreen(wiring.screens, setOut);
    // The map's input stands on the same object, built before; it wakes with the scene.
    if (auto* input = wiring.managers.GetComponent<world::KingdomInputUI>()) {
        input->attackAndRallyScreen = setOut.attackScreen;
        setOut.kingdomViewScreen = input->kingdomViewScreen;
    }

    world::MapOperationHooks::Get().OpenTroops = [](const world::SetOutButtons& buttons) {
        if (marches::TroopAttackSetOut* live = SetOut()) live->OpenTroops(buttons);
    };
    army::TroopInventory::receivers().OnResponsereceivedInattackScreen = [](const army::AllTrainedTroopsData& answer) {
        if (marches::TroopAttackSetOut* live = SetOut()) live->OnResponsereceivedInattackScreen(answer);
    };
    army::TroopSelectorHooks& rows = army::TroopPanelReferenceHolder::hooks();
    rows.attackUpdateCumulativeVal = [] {
        if (marches::TroopAttackSetOut* live = SetOut()) live->UpdateCumulativeVal();
    };
    rows.afterSliderValue = [] {
        if (marches::TroopAttackSetOut* live = SetOut()) live->AfterRowChange();
    };
}

}  // namespace app
