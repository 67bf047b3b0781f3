/*
 * Lets the base class record a building's level being added or removed and then rewrites the
 * silver rate label; the rate itself is not recalculated here, and a label that is gone is
 * skipped.
 */
#include "city/buildings/legacy/villa_manager.h"

#include <string>

#include "engine/widgets/label.h"

namespace city::legacy {

void VillaManager::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(plotId, level, upgradeFromSocket);
    SetVillaUI();
}

void VillaManager::SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingDelete(plotId, level);
    SetVillaUI();
}

void VillaManager::SetVillaUI() {
    if (engine::Label* text = silverProductionRateText.TryGet()) text->SetText(std::to_string(silverProductionRate));
}

}  // namespace city::legacy
