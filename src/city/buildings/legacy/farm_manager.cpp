/*
 * Rewrites the farm panel's food rate after a level is added or removed, once the base class has
 * handled the change.
 */
#include "city/buildings/legacy/farm_manager.h"

#include <string>

#include "engine/widgets/label.h"

namespace city::legacy {

void FarmManager::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(plotId, level, upgradeFromSocket);
    SetFarmUI();
}

void FarmManager::SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingDelete(plotId, level);
    SetFarmUI();
}

// Shows the field as it stands, with neither plot nor level entering into it: a rate of 120 reads
// "120". Without a label nothing happens.
void FarmManager::SetFarmUI() {
    if (engine::Label* text = foodProductionRateText.TryGet()) text->SetText(std::to_string(foodProductionRate));
}

}  // namespace city::legacy
