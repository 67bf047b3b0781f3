/*
 * Ties the Mine to the members and enum values that the shared producer panel reads: the ore
 * stock, the VIP and research ore bonuses, and the mine boost total.
 */
#include "city/production/mine_manager_deux.h"

#include "city/resources/resource_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"

namespace city {

// Entries are matched by position, so their order must follow the fields of ProducerKind.
const ProducerKind MineManagerDeux::kKind{EnumData::Buildings::Mine,
                                          &ResourceManager::oreValue,
                                          EnumData::VIPLevelBenefits::ORE_PRODUCTION,
                                          EnumData::ResearchLesson::ORE_PRODUCTION,
                                          &StrongholdManagerDeux::currentMineActiveBoost,
                                          false};

}  // namespace city
