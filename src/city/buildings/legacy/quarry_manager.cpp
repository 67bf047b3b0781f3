/*
 * Rewrites the quarry panel's stone rate after a level is added or removed, with the base class
 * handling the change first.
 */
#include "city/buildings/legacy/quarry_manager.h"

#include <string>

#include "engine/widgets/label.h"

namespace city::legacy {

void QuarryManager::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(plotId, level, upgradeFromSocket);
    SetQuarryUI();
}

void QuarryManager::SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingDelete(plotId, level);
    SetQuarryUI();
}

// Reads only the stone rate field, so a rate of 0 is written as "0" rather than left blank; a
// missing label is skipped.
void QuarryManager::SetQuarryUI() {
    if (engine::Label* text = stoneProductionRateText.TryGet()) text->SetText(std::to_string(stoneProductionRate));
}

}  // namespace city::legacy
