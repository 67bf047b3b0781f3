/*
 * Names the plot after its object and passes taps to the building manager.
 */
#include "city/buildings/plot_element_3d.h"

#include "city/buildings/building_manager.h"
#include "engine/scene/object.h"

namespace city {

// Renaming the object after this does not change the plot's id.
void PlotElement3D::Awake() { plotID = Owner().Name(); }

void PlotElement3D::ShowEmpty(bool empty) {
    if (engine::Object* pad = emptyPlot.TryGet()) pad->SetActive(empty);
}

void PlotElement3D::PlotClicked() {
    // With no manager the tap is dropped silently.
    if (BuildingManager* city = BuildingManager::instance.TryGet()) city->OnPlotClicked(*this);
}

}  // namespace city
