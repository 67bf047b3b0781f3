#include "city/stronghold/stronghold_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void StrongholdManagerDeux::UpdateStrongholdPanel(const std::string& building_id) {
    engine::Log("StrongholdManagerDeux: the panel row of {} is not built yet", building_id);
}

void StrongholdManagerDeux::UpdateUserCastleSkinMenu() {
    engine::Log("StrongholdManagerDeux: the castle skin list is not built yet");
}

void StrongholdManagerDeux::SetBuildingsHeading(std::string_view heading) {
    engine::Log("StrongholdManagerDeux: the heading \"{}\" is not built yet", heading);
}

void StrongholdManagerDeux::UpdateStrongholdUIData() {
    engine::Log("StrongholdManagerDeux: the stronghold panel is not built yet");
}

void StrongholdManagerDeux::RefreshActiveBoosts() {
    // Each boost fetch adds the running shop boosts again, so their share starts from nothing.
    currentFarmActiveBoost = currentLoggingCampActiveBoost = currentMineActiveBoost = 0;
    currentVillaActiveBoost = currentQuarryActiveBoost = 0;
    currentAttackActiveBoost = currentDefenseActiveBoost = 0;
    engine::Log("StrongholdManagerDeux: the level, research and VIP totals are not computed yet");
}

}  // namespace city
