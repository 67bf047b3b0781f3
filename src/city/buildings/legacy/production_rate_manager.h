#pragma once
// The first-generation managers of the five production buildings: after a level is added or removed they write
// their building's production rate (a scene value) into their panel's rate text.

#include <cstdint>
#include <string>

#include "city/buildings/legacy/base_building_manager_class.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
}

namespace city::legacy {

class ProductionRateManager : public BaseBuildingManagerClass {
public:
    void SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) override;
    void SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) override;

protected:
    // The building's own display step (SetFarmUI, SetMineUI, ...).
    virtual void ShowProductionRate() = 0;
    // Writes the rate as a plain integer, when the text is there.
    static void ShowRate(const engine::Handle<engine::Label>& text, std::int32_t rate);
};

}  // namespace city::legacy
