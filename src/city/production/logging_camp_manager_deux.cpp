#include "city/production/logging_camp_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void LoggingCampManagerDeux::SetModPanelText(const std::string& plot_id) {
    engine::Log("LoggingCampManagerDeux: the production panel of {} is not built yet", plot_id);
}

}  // namespace city
