#pragma once
// The first-generation Quarry manager: its levels, and its panel's stone production rate.

#include <cstdint>
#include <string>

#include "city/buildings/legacy/base_building_manager_class.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
}

namespace city::legacy {

class QuarryManager final : public BaseBuildingManagerClass {
public:
    std::int32_t stoneProductionRate = 0;  // set in the scene
    engine::Handle<engine::Label> stoneProductionRateText;

    void SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) override;
    void SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) override;
    // Shows the rate as a plain integer.
    void SetQuarryUI();
};

}  // namespace city::legacy
