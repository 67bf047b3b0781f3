/*
 * Supplies the quarry's row of producer data, which ties the building to its stone stock, its VIP
 * benefit, its research lesson and its boost total.
 */
#include "city/production/quarry_manager_deux.h"

#include "city/resources/resource_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"

namespace city {

// Defined here because pointers to members need both manager classes complete, and the panel
// header only forward-declares them.
const ProducerKind QuarryManagerDeux::kKind{EnumData::Buildings::Quarry,
                                            &ResourceManager::stoneValue,
                                            EnumData::VIPLevelBenefits::STONE_PRODUCTION,
                                            EnumData::ResearchLesson::STONE_PRODUCTION,
                                            &StrongholdManagerDeux::currentQuarryActiveBoost,
                                            false};

}  // namespace city
