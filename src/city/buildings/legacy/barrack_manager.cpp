/*
 * Specialises two steps of the base manager and leaves the level record and the panel itself to
 * it.
 */
#include "city/buildings/legacy/barrack_manager.h"

#include "army/barracks/move_model_new.h"

namespace city::legacy {

void BarrackManager::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) {
    (void)upgradeFromSocket;
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(plotId, level, false);
}

void BarrackManager::DeActivateUIelement() {
    // A missing rotator is skipped; the panel is hidden either way.
    if (army::MoveModelNew* rotator = moveModelNewScript.TryGet()) rotator->touchDetectionstarted = false;
    BaseBuildingManagerClass::DeActivateUIelement();
}

}  // namespace city::legacy
