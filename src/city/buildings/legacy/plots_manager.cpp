/*
 * Opens the building menu that fits a tapped plot, remembers the chosen plot, and finds a placed
 * building's id by its plot. Opening and choosing are separate: OnPlotClicked does not record the
 * plot, only SelectedPlot does.
 */
#include "city/buildings/legacy/plots_manager.h"

#include "city/buildings/legacy/building_plot_data.h"
#include "city/buildings/legacy/this_plot_element.h"
#include "engine/base/log.h"
#include "ui/navigation/ui_manager.h"

namespace city::legacy {

void PlotsManager::OnPlotClicked(EnumData::BuildingType type) {
    if (type == EnumData::BuildingType::Special) return;
    ui::UIManager* menus = ui::UIManager::instance.TryGet();
    if (menus == nullptr) {
        engine::LogError("plots: no menus to open");
        return;
    }
    // Special has already returned above, so whatever is not Urban gets the rural menu.
    menus->OpenScreenByEnum(type == EnumData::BuildingType::Urban ? EnumData::UIScreen::UrbanBuildingMenu
                                                                  : EnumData::UIScreen::RuralBuildingMenu);
}

void PlotsManager::SelectedPlot(ThisPlotElement& plotElement) {
    currentlySelectedPlot = engine::Handle<ThisPlotElement>(plotElement);
}

std::optional<std::string> PlotsManager::Get_IDByPlotID(const std::string& plotId) const {
    const BuildingPlotData* data = BuildingPlotData::instance.TryGet();
    if (data == nullptr) return std::nullopt;
    for (const BuildingPlotInfo& entry : data->buildingPlotDataStructure) {
        // The plot id is compared with the record's plotName, and the earliest match wins. An
        // empty string therefore means a record without an id, while nullopt means no record or no
        // plot data.
        if (entry.plotName == plotId) return entry.id;
    }
    return std::nullopt;
}

}  // namespace city::legacy
