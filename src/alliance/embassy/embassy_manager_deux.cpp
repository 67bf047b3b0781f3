#include "alliance/embassy/embassy_manager_deux.h"

#include "engine/base/log.h"

namespace alliance {

void EmbassyManagerDeux::InitializeEmbassyBenefits(const std::vector<city::BuildingLevelSpecific>& levels) {
    engine::Log("EmbassyManagerDeux: a table of {} levels is not built yet", levels.size());
}

void EmbassyManagerDeux::OpenEmbassy() { engine::Log("EmbassyManagerDeux: the embassy screen is not built yet"); }

}  // namespace alliance
