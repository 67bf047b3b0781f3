#pragma once
// The first-generation plot prototype's choice: the plot tapped last, and the building placed last.

#include <optional>
#include <string>

#include "city/city_enums.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace city::legacy {

class ThisPlotElement;

class PlotsManager final : public engine::Component {
public:
    static inline engine::Handle<PlotsManager> instance;
    engine::Handle<engine::Object> plot;  // not read
    engine::Handle<ThisPlotElement> currentlySelectedPlot;
    std::string nameOfBuildingPlaced;

    void Awake() override { instance = engine::Handle<PlotsManager>(*this); }

    // An empty plot's tap: the urban or the rural list; nothing for a special plot.
    void OnPlotClicked(EnumData::BuildingType type);
    void SelectedPlot(ThisPlotElement& plotElement);
    // The id of the first placed building on that plot, if any.
    std::optional<std::string> Get_IDByPlotID(const std::string& plotId) const;
};

}  // namespace city::legacy
