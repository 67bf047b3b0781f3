#include "city/treasury/treasury_manager_deux.h"

#include "engine/base/log.h"

namespace city {

void TreasuryManagerDeux::SetModPanelText(const std::string& plot_id) {
    engine::Log("TreasuryManagerDeux: the deposit panel of {} is not built yet", plot_id);
}

void TreasuryManagerDeux::OpenTreasuryScreen() {
    engine::Log("TreasuryManagerDeux: the treasury screen is not built yet");
}

}  // namespace city
