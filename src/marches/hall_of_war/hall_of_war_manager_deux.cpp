#include "marches/hall_of_war/hall_of_war_manager_deux.h"

#include "engine/base/log.h"

namespace marches {

void HallOfWarManagerDeux::InitializeHallOfWarBenefits(const std::vector<city::BuildingLevelSpecific>& levels) {
    engine::Log("HallOfWarManagerDeux: a table of {} levels is not built yet", levels.size());
}

}  // namespace marches
