/*
 * Rewrites the logging camp panel's wood rate whenever a level is added or removed, after the base
 * class has handled the change.
 */
#include "city/buildings/legacy/loggin_camp_manager.h"

#include <string>

#include "engine/widgets/label.h"

namespace city::legacy {

void LogginCampManager::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level,
                                                            bool upgradeFromSocket) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(plotId, level, upgradeFromSocket);
    SetLoggingCamp();
}

void LogginCampManager::SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingDelete(plotId, level);
    SetLoggingCamp();
}

// The text comes from the rate field alone, so calling this again without a change writes the same
// number. A missing label is skipped.
void LogginCampManager::SetLoggingCamp() {
    if (engine::Label* text = woodProductionRateText.TryGet()) text->SetText(std::to_string(woodProductionRate));
}

}  // namespace city::legacy
