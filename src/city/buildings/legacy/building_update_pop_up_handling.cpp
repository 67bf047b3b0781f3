/*
 * Blanks the upgrade screen's name and description texts at start, and keeps the building and plot
 * ids handed to it without touching either text.
 */
#include "city/buildings/legacy/building_update_pop_up_handling.h"

#include "engine/widgets/label.h"

namespace city::legacy {

void BuildingUpdatePopUpHandling::Start() {
    if (engine::Label* text = nameOfBuilding.TryGet()) text->SetText("");
    if (engine::Label* text = descriptionText.TryGet()) text->SetText("");
}

void BuildingUpdatePopUpHandling::SetCurrentBuildingUpdateID(const std::string& id, const std::string& plotId) {
    currentHoldingID = id;
    currentHoldingPlotID = plotId;
}

}  // namespace city::legacy
