#pragma once
// A plot of the first-generation plot prototype: a tap on an empty plot opens the urban or rural building
// list, a tap on an occupied one opens its building. A plot once occupied stays so.

#include <string>

#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace city::legacy {

class ThisPlotElement final : public engine::Component {
public:
    EnumData::BuildingType thisBuildingType = EnumData::BuildingType::Urban;
    engine::Handle<engine::Object> constructionGo;  // the plot's construction marker
    // What the upgrade screen is told; a placeholder that no code replaces.
    std::string _id = "plot-element-id";
    EnumData::Buildings buildingName = EnumData::Buildings::Academy;
    std::string plotName;  // the plot object's name, from its wake
    engine::Handle<engine::Object> placedBuilding;
    bool isOccupied = false;

    void Awake() override;

    void PlotClick();
    // Puts the building's object from the prototype pool on the plot; nothing on an occupied plot.
    void PlaceBuilding(EnumData::Buildings building);
    void OpenCorrespondingBuilding(EnumData::Buildings building);
};

}  // namespace city::legacy
