#pragma once
// A first-generation building list (urban or rural): one entry a building of its list in the packed building
// lists, and the building of the chosen entry placed on the selected plot. Both lists share one `instance`,
// the list that woke last, so only its entries go when a building that stands once is placed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}
namespace ui {
class ObjectPool;
}

namespace city::legacy {

class BuildingSelectionModel : public engine::Component {
public:
    static inline engine::Handle<BuildingSelectionModel> instance;
    engine::Handle<ui::ObjectPool> buildingPool;  // not read
    int index = 0;                                // not read
    std::vector<engine::Handle<engine::Object>> BuildingMenuItems;
    engine::Handle<engine::Object> lastGeneratedEntry;
    engine::Handle<engine::Object> buildingScrollContent;  // the entries' parent

    void Awake() override;

    // Makes the first `count` entries of that list.
    void GenerateBuilding(int count, int listIndex);
    // The index of the building's first entry in that list; 0 when it has none.
    static int GetIndexInList(std::string_view buildingName, int listIndex);
    // Places the building on the selected plot and closes the list; the list index makes no difference.
    void OnBuildBuilding(int listIndex, const std::string& buildingName);
    void AssignBuildingDataToPlot(const std::string& buildingName);
    void SaveDataInList();
    // Destroys this list's entries of that building, up to the first entry that is gone.
    void DestroyFromList(const std::string& buildingName);
    void OnCloseClicked();

protected:
    // GenerateBuilding with every entry of that list.
    void GenerateWholeList(int listIndex);
};

}  // namespace city::legacy
