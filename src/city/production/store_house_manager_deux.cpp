#include "city/production/store_house_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void StoreHouseManagerDeux::SetModPanelText(const std::string& plot_id) {
    engine::Log("StoreHouseManagerDeux: the storehouse panel of {} is not built yet", plot_id);
}

}  // namespace city
