/*
 * Turns a tap on a list entry into a request to the description screen. The selected plot's type
 * picks the list and the entry's object name picks the building, so a plot must be selected before
 * the tap.
 */
#include "city/buildings/legacy/building_selection_element.h"

#include "city/buildings/legacy/building_description_handling.h"
#include "city/buildings/legacy/plots_manager.h"
#include "city/buildings/legacy/this_plot_element.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"

namespace city::legacy {

void BuildingSelectionElement::OnBuildingClick() {
    PlotsManager* plots = PlotsManager::instance.TryGet();
    const ThisPlotElement* plot = plots != nullptr ? plots->currentlySelectedPlot.TryGet() : nullptr;
    if (plot == nullptr) {
        engine::LogError("building entry {}: no plot is selected", Owner().Name());
        return;
    }
    int listIndex = 0;
    // Urban plots use list 0 and rural plots list 1; for any other type the tap does nothing and
    // logs nothing.
    switch (plot->thisBuildingType) {
        case EnumData::BuildingType::Urban:
            listIndex = 0;
            break;
        case EnumData::BuildingType::Rural:
            listIndex = 1;
            break;
        default:
            return;
    }
    BuildingDescriptionHandling* screen = BuildingDescriptionHandling::instance.TryGet();
    if (screen == nullptr) {
        engine::LogError("building entry {}: no description screen", Owner().Name());
        return;
    }
    // BuildingSelectionModel gave the object this name when it made the entry, so renaming the
    // object would break the lookup.
    screen->GenerateBuildingDescriptionScreenData(listIndex, Owner().Name());
}

void BuildingSelectionElement::ButtonClickFunctionality() {
    if (auto* button = Owner().GetComponent<engine::Button>()) {
        button->onClick.Add(*this, [this] { OnBuildingClick(); });
    }
}

}  // namespace city::legacy
