/*
 * Supplies the villa's row of producer data, which ties the building to its silver stock, its VIP
 * benefit, its research lesson and its boost total.
 */
#include "city/production/villa_manager_deux.h"

#include "city/resources/resource_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"

namespace city {

// Unlike the quarry's row, this one ends in true, so `logsPlot` is set for the villa.
const ProducerKind VillaManagerDeux::kKind{EnumData::Buildings::Villa,
                                           &ResourceManager::silverValue,
                                           EnumData::VIPLevelBenefits::SILVER_PRODUCTION,
                                           EnumData::ResearchLesson::SILVER_PRODUCTION,
                                           &StrongholdManagerDeux::currentVillaActiveBoost,
                                           true};

}  // namespace city
