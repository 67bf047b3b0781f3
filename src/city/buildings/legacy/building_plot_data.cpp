/*
 * Keeps the placed buildings as a list in placing order and answers lookups by scanning it or the
 * plot elements from the front. Plots are found in two ways: by the element's plotName field when
 * buildings are restored in bulk, and by the name of the element's object for the plot object and
 * the construction marker. A caller must pass the kind of name that the lookup compares.
 */
#include "city/buildings/legacy/building_plot_data.h"

#include <cstddef>

#include "city/buildings/legacy/building_selection_model.h"
#include "city/buildings/legacy/class_references_data.h"
#include "city/buildings/legacy/this_plot_element.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "ui/navigation/object_pool.h"

namespace city::legacy {

void BuildingPlotData::AddData(const std::string& plotName, const std::string& buildingName) {
    // Recorded before the lists are consulted, so the building counts as placed even when they are
    // missing.
    buildingPlotDataStructure.push_back(BuildingPlotInfo{buildingName, plotName, {}});
    ClassReferencesData* references = ClassReferencesData::instance.TryGet();
    if (references == nullptr) {
        engine::LogError("placed buildings: no building lists to check {}", buildingName);
        return;
    }
    // Any answer other than Single keeps the building on offer.
    if (references->GetIfBuildingMultipleByName(buildingName) != EnumData::BuildTimes::Single) return;
    if (BuildingSelectionModel* list = BuildingSelectionModel::instance.TryGet()) list->DestroyFromList(buildingName);
}

void BuildingPlotData::UpdateBuildings(const std::vector<std::string>& plotIds,
                                       const std::vector<std::string>& buildingNames) {
    // The names set the number of rounds and surplus plot ids are ignored. With two ids and three
    // names, the third name has no partner and is skipped.
    for (std::size_t i = 0; i < buildingNames.size(); ++i) {
        if (i >= plotIds.size() || plotIds[i].empty() || buildingNames[i].empty()) continue;
        AddData(plotIds[i], buildingNames[i]);
        ThisPlotElement* element = GetThisPlotElementByPlotName(plotIds[i]);
        if (element == nullptr) continue;
        const auto building = engine::ValueOfName<EnumData::Buildings>(buildingNames[i]);
        if (!building) {
            engine::LogError("placed buildings: {} is no building", buildingNames[i]);
            continue;
        }
        element->PlaceBuilding(*building);
    }
}

void BuildingPlotData::DeleteBuildingByPlotID(const std::string& plotId) {
    // Removes every entry of the plot, not just the newest.
    std::erase_if(buildingPlotDataStructure, [&](const BuildingPlotInfo& entry) { return entry.plotName == plotId; });
    for (std::size_t i = 0; i < thisPlotGO.size(); ++i) {
        const engine::Object* plot = thisPlotGO[i].TryGet();
        if (plot == nullptr || plot->Name() != plotId) continue;
        // The same index must mean the same plot in both vectors; the bound check covers a
        // plotElements that is shorter than thisPlotGO.
        const ThisPlotElement* element = i < plotElements.size() ? plotElements[i].TryGet() : nullptr;
        if (element == nullptr) {
            engine::LogError("placed buildings: plot {} has no plot element", plotId);
            continue;
        }
        if (engine::Object* placed = element->placedBuilding.TryGet()) ui::ObjectPool::ReturnObjectToPool(*placed);
    }
}

ThisPlotElement* BuildingPlotData::GetThisPlotElementByPlotName(const std::string& plotName) const {
    for (const auto& handle : plotElements) {
        if (ThisPlotElement* element = handle.TryGet(); element != nullptr && element->plotName == plotName) {
            return element;
        }
    }
    return nullptr;
}

// Compares the name of the element's object, whereas GetThisPlotElementByPlotName compares its
// plotName field; the first match wins.
ThisPlotElement* BuildingPlotData::ElementOfObjectNamed(const std::string& name) const {
    for (const auto& handle : plotElements) {
        if (ThisPlotElement* element = handle.TryGet(); element != nullptr && element->Owner().Name() == name) {
            return element;
        }
    }
    return nullptr;
}

engine::Object* BuildingPlotData::GetPlotObjectByPlotID(const std::string& name) const {
    ThisPlotElement* element = ElementOfObjectNamed(name);
    return element != nullptr ? &element->Owner() : nullptr;
}

engine::Object* BuildingPlotData::GetConstructGOByPlotID(const std::string& name) const {
    const ThisPlotElement* element = ElementOfObjectNamed(name);
    // Null can mean that no plot has this name or that the plot has no construction object.
    return element != nullptr ? element->constructionGo.TryGet() : nullptr;
}

std::optional<std::string> BuildingPlotData::SearchBuildingName(const std::string& plotName) const {
    // The oldest entry of a plot wins: if A and then B were recorded on it, the answer is A.
    for (const BuildingPlotInfo& entry : buildingPlotDataStructure) {
        if (entry.plotName == plotName) return entry.buildingName;
    }
    return std::nullopt;
}

std::optional<BuildingPlotInfo> BuildingPlotData::GetLatestPlacedBuildingInfo() const {
    // Checked first because back() on an empty vector is undefined.
    if (buildingPlotDataStructure.empty()) return std::nullopt;
    return buildingPlotDataStructure.back();
}

}  // namespace city::legacy
