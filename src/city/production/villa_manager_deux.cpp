#include "city/production/villa_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void VillaManagerDeux::SetModPanelText(const std::string& plot_id) {
    engine::Log("VillaManagerDeux: the production panel of {} is not built yet", plot_id);
}

}  // namespace city
