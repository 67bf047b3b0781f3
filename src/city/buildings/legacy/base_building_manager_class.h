#pragma once
// The first-generation per-building manager: the level of its building on each plot where it stands, and the
// one panel it shows or hides. The live city keeps levels in the level registries instead; these managers act
// only where a scene carries them.

#include <string>
#include <vector>

#include "city/buildings/legacy/legacy_building_records.h"
#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/json/json_fields.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace city::legacy {

class BaseBuildingManagerClass : public engine::Component {
public:
    std::vector<ModifyingParamterInfo> modParamInfos;
    engine::Handle<engine::Object> UIElement;  // the building's panel
    EnumData::Buildings buildings = EnumData::Buildings::Academy;
    EnumData::BuildingType buildingType = EnumData::BuildingType::Urban;
    // Plot id to the building's level there, in the order the plots were added.
    engine::OrderedMap<LevelBuildings> buildingLevelAtPlotDic;

    // Replaces the plot's entry by one at this level; `upgradeFromSocket` makes no difference.
    virtual void SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket);
    // Removes the plot's entry, if any, and hides the panel.
    virtual void SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level);
    virtual void ActivateUIelement();
    virtual void DeActivateUIelement();

    // The highest level on any plot, -1 when the building stands nowhere.
    int GetMaxLevelOfThisBuildingavailable() const;
};

}  // namespace city::legacy
