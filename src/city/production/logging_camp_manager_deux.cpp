/*
 * Ties the Logging Camp to the members and enum values that the shared producer panel reads: the
 * wood stock, the VIP and research wood bonuses, and the camp's boost total.
 */
#include "city/production/logging_camp_manager_deux.h"

#include "city/resources/resource_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"

namespace city {

// The closing true is the logsPlot flag, which writes a log line whenever the panel is filled for
// a known plot.
const ProducerKind LoggingCampManagerDeux::kKind{EnumData::Buildings::LoggingCamp,
                                                 &ResourceManager::woodValue,
                                                 EnumData::VIPLevelBenefits::WOOD_PRODUCTION,
                                                 EnumData::ResearchLesson::WOOD_PRODUCTION,
                                                 &StrongholdManagerDeux::currentLoggingCampActiveBoost,
                                                 true};

}  // namespace city
