#include "city/production/farm_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void FarmManagerDeux::SetModPanelText(const std::string& plot_id) {
    engine::Log("FarmManagerDeux: the production panel of {} is not built yet", plot_id);
}

}  // namespace city
