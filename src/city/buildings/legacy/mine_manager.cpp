/*
 * Rewrites the mine panel's ore rate after the base class has handled an added or removed level.
 */
#include "city/buildings/legacy/mine_manager.h"

#include <string>

#include "engine/widgets/label.h"

namespace city::legacy {

void MineManager::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(plotId, level, upgradeFromSocket);
    SetMineUI();
}

void MineManager::SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingDelete(plotId, level);
    SetMineUI();
}

// Plot and level play no part in the number shown; it is the ore rate field in plain digits, and a
// missing label is skipped.
void MineManager::SetMineUI() {
    if (engine::Label* text = oreProductionRateText.TryGet()) text->SetText(std::to_string(oreProductionRate));
}

}  // namespace city::legacy
