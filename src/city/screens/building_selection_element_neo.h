#pragma once
// One entry of the urban or rural building list: the building it offers and its level-1 row. Its button opens
// the description screen of that building.

#include <optional>

#include "city/buildings/building_table.h"
#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace city {

class BuildingSelectionElementNeo final : public engine::Component {
public:
    EnumData::Buildings buildingEnum = EnumData::Buildings::Academy;
    engine::Handle<engine::Label> buildingNameText;
    engine::Handle<engine::Label> descriptionText;
    engine::Handle<engine::Image> buildingImage;
    std::optional<BuildingInfoDataRarid> buildingInfoForBuilding;

    void InitialiseBuildingUIElement(const BuildingInfoDataRarid& row);
    void OpenBuildingDescriptionScreen();
};

}  // namespace city
