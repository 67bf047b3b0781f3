#include "city/production/gymnos_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void GymnosManagerDeux::SetModPanelText(const std::string& plot_id) {
    engine::Log("GymnosManagerDeux: the gymnos panel of {} is not built yet", plot_id);
}

void GymnosManagerDeux::GenerateGymnosBuildingData(const std::vector<BuildingLevelSpecific>& levels) {
    engine::Log("GymnosManagerDeux: a table of {} levels is not built yet", levels.size());
}

}  // namespace city
