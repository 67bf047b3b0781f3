#include "city/production/mine_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void MineManagerDeux::SetModPanelText(const std::string& plot_id) {
    engine::Log("MineManagerDeux: the production panel of {} is not built yet", plot_id);
}

}  // namespace city
