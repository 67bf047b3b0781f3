/*
 * Sends a tap on a plot either to the plots manager or to the screen of the building that stands
 * there. The isOccupied flag picks the way: PlaceBuilding sets it together with buildingName, and
 * PlotClick reads both later. The placed object's own button leads to OpenCorrespondingBuilding as
 * well, so tapping the plot and tapping its building have the same result.
 */
#include "city/buildings/legacy/this_plot_element.h"

#include "city/buildings/legacy/building_plot_data.h"
#include "city/buildings/legacy/building_update_pop_up_handling.h"
#include "city/buildings/legacy/plots_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "progression/research_screen/research_screen.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_manager.h"

namespace city::legacy {

void ThisPlotElement::Awake() { plotName = Owner().Name(); }

void ThisPlotElement::PlotClick() {
    if (isOccupied) {
        OpenCorrespondingBuilding(buildingName);
        return;
    }
    PlotsManager* plots = PlotsManager::instance.TryGet();
    if (plots == nullptr) {
        engine::LogError("plot {}: no plots manager", plotName);
        return;
    }
    // The manager is told the kind of plot first, then which plot was tapped.
    plots->OnPlotClicked(thisBuildingType);
    plots->SelectedPlot(*this);
}

void ThisPlotElement::PlaceBuilding(EnumData::Buildings building) {
    if (isOccupied) return;
    buildingName = building;
    // Set before the pool is looked up, so the plot counts as occupied even when no object can be
    // fetched; a second call then returns at the top.
    isOccupied = true;
    BuildingPlotData* data = BuildingPlotData::instance.TryGet();
    ui::ObjectPool* pool = data != nullptr ? data->buildingPool.TryGet() : nullptr;
    if (pool == nullptr) {
        engine::LogError("plot {}: no building pool for {}", plotName, engine::NameOf(building));
        return;
    }
    engine::Object* placed = pool->GetObjectFromPool(engine::NameOf(building));
    if (placed == nullptr) return;
    placedBuilding = engine::Handle<engine::Object>(*placed);
    placed->SetWorldPosition(Owner().WorldPosition());
    if (auto* button = placed->GetComponent<ui::Button3DMod0>()) {
        // The handler reads buildingName when the tap comes, not the value passed in here.
        button->onClickFunctions.Add(*this, [this] { OpenCorrespondingBuilding(buildingName); });
    }
}

// Barracks opens nothing and Academy opens the research scene. Any other building falls through to
// the shared upgrade screen, which is opened before the pop-up is told which plot it is for.
void ThisPlotElement::OpenCorrespondingBuilding(EnumData::Buildings building) {
    switch (building) {
        case EnumData::Buildings::Barracks:
            return;
        case EnumData::Buildings::Academy:
            if (progression::ResearchScreen* research = progression::ResearchScreen::instance.TryGet()) {
                research->OpenLegitResearchScene();
            } else {
                engine::LogError("plot {}: no research screen", plotName);
            }
            return;
        default:
            break;
    }
    if (ui::UIManager* menus = ui::UIManager::instance.TryGet()) {
        menus->OpenScreenByEnum(EnumData::UIScreen::BuildingUpgradeScreen);
    } else {
        engine::LogError("plot {}: no menus", plotName);
    }
    // Unlike a missing menu manager, a missing pop-up is passed over without a log line.
    if (BuildingUpdatePopUpHandling* popUp = BuildingUpdatePopUpHandling::instance.TryGet()) {
        popUp->SetCurrentBuildingUpdateID(_id, plotName);
    }
}

}  // namespace city::legacy
