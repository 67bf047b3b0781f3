#include "city/production/quarry_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void QuarryManagerDeux::SetModPanelText(const std::string& plot_id) {
    engine::Log("QuarryManagerDeux: the production panel of {} is not built yet", plot_id);
}

}  // namespace city
