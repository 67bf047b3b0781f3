/*
 * Passes each Academy level that is added or deleted to the base class, then walks the research
 * tiers without changing them.
 */
#include "city/buildings/legacy/academy_manager.h"

#include "progression/research/research_manager.h"

namespace city::legacy {

void AcademyManager::SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingAdd(plotId, level, upgradeFromSocket);
    SetResearchTimeAsPerLevel();
}

void AcademyManager::SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) {
    BaseBuildingManagerClass::SetModifyingParametersOnbuildingDelete(plotId, level);
    SetResearchTimeAsPerLevel();
}

void AcademyManager::SetResearchTimeAsPerLevel() {
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    // The base class has done its work before this point, so a missing research manager costs only
    // the walk.
    if (research == nullptr) return;
    // Each tier once, changing nothing: the research times come from the server now.
    for (const auto& tier : research->allResearchElementsTierScripts) (void)tier;
}

}  // namespace city::legacy
