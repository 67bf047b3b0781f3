/*
 * Follows both level changes of the base class with a refresh of the rate text. The base runs
 * first; then the derived class's ShowProductionRate picks its own label and number and can hand
 * them to ShowRate.
 */
#include "city/buildings/legacy/production_rate_manager.h"

#include <string>

#include "engine/widgets/label.h"

namespace city::legacy {

void ProductionRateManager::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level,
                                                                bool upgradeFromSocket) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(plotId, level, upgradeFromSocket);
    ShowProductionRate();
}

void ProductionRateManager::SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingDelete(plotId, level);
    ShowProductionRate();
}

// Label and rate come in as arguments because this class holds neither; an empty handle is
// skipped.
void ProductionRateManager::ShowRate(const engine::Handle<engine::Label>& text, std::int32_t rate) {
    if (engine::Label* label = text.TryGet()) label->SetText(std::to_string(rate));
}

}  // namespace city::legacy
