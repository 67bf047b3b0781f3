/*
 * Keeps one level entry per plot and works out the building's highest level from those entries on
 * demand; showing or hiding does nothing while no panel is set.
 */
#include "city/buildings/legacy/base_building_manager_class.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace city::legacy {

void BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level,
                                                                   bool upgradeFromSocket) {
    (void)upgradeFromSocket;
    // Removed first, so that a replaced plot moves to the end as a new one would.
    buildingLevelAtPlotDic.erase(plotId);
    // Each entry also carries this manager's own building, so it can be read without the manager.
    buildingLevelAtPlotDic.insert({plotId, LevelBuildings{level, buildings}});
}

void BaseBuildingManagerClass::SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) {
    (void)level;
    buildingLevelAtPlotDic.erase(plotId);
    DeActivateUIelement();
}

void BaseBuildingManagerClass::ActivateUIelement() {
    if (engine::Object* panel = UIElement.TryGet()) panel->SetActive(true);
}

void BaseBuildingManagerClass::DeActivateUIelement() {
    if (engine::Object* panel = UIElement.TryGet()) panel->SetActive(false);
}

int BaseBuildingManagerClass::GetMaxLevelOfThisBuildingavailable() const {
    // Starting at -1 keeps an empty record apart from level 0; levels 2, 5 and 3 give 5.
    int highest = -1;
    for (const auto& [plot, entry] : buildingLevelAtPlotDic) highest = std::max(highest, entry.level);
    return highest;
}

}  // namespace city::legacy
