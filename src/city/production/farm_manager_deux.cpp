/*
 * Ties the Farm to the members and enum values that the shared producer panel reads: the food
 * stock, the VIP and research food bonuses, and the farm boost total.
 */
#include "city/production/farm_manager_deux.h"

#include "city/resources/resource_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"

namespace city {

// The stock and boost entries are pointers to members, applied to the live managers when a panel
// is filled.
const ProducerKind FarmManagerDeux::kKind{EnumData::Buildings::Farm,
                                          &ResourceManager::foodValue,
                                          EnumData::VIPLevelBenefits::FOOD_PRODUCTION,
                                          EnumData::ResearchLesson::FOOD_PRODUCTION,
                                          &StrongholdManagerDeux::currentFarmActiveBoost,
                                          false};

}  // namespace city
