#pragma once
// The first-generation plot prototype's record of what stands where: the placed buildings in the order they
// were placed, the prototype plots, and the pool of building objects.

#include <optional>
#include <string>
#include <vector>

#include "city/buildings/legacy/legacy_building_records.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}
namespace ui {
class ObjectPool;
}

namespace city::legacy {

class ThisPlotElement;

class BuildingPlotData final : public engine::Component {
public:
    static inline engine::Handle<BuildingPlotData> instance;
    std::vector<engine::Handle<ThisPlotElement>> plotElements;
    std::vector<BuildingPlotInfo> buildingPlotDataStructure;
    engine::Sprite defaultTileImage;                         // not read
    std::vector<engine::Handle<engine::Object>> thisPlotGO;  // the plots' objects, in the order of plotElements
    engine::Handle<ui::ObjectPool> buildingPool;             // one building template a building name

    void Awake() override { instance = engine::Handle<BuildingPlotData>(*this); }

    // Records the building on the plot; a building that may stand only once leaves the building list.
    void AddData(const std::string& plotName, const std::string& buildingName);
    // Pairs of plot ids and building names; a pair with a missing or empty side is skipped.
    void UpdateBuildings(const std::vector<std::string>& plotIds, const std::vector<std::string>& buildingNames);
    // Forgets every building on the plot and returns their objects to the pool; the plot stays occupied.
    void DeleteBuildingByPlotID(const std::string& plotId);
    ThisPlotElement* GetThisPlotElementByPlotName(const std::string& plotName) const;
    engine::Object* GetPlotObjectByPlotID(const std::string& name) const;
    engine::Object* GetConstructGOByPlotID(const std::string& name) const;
    std::optional<std::string> SearchBuildingName(const std::string& plotName) const;
    std::optional<BuildingPlotInfo> GetLatestPlacedBuildingInfo() const;

private:
    ThisPlotElement* ElementOfObjectNamed(const std::string& name) const;
};

}  // namespace city::legacy
