#pragma once
// The first-generation Quarry manager: its levels, and its panel's stone production rate.

#include <cstdint>

#include "city/buildings/legacy/production_rate_manager.h"
#include "engine/base/handle.h"

namespace city::legacy {

class QuarryManager final : public ProductionRateManager {
public:
    std::int32_t stoneProductionRate = 0;  // set in the scene
    engine::Handle<engine::Label> stoneProductionRateText;

    void SetQuarryUI() { ShowRate(stoneProductionRateText, stoneProductionRate); }

protected:
    void ShowProductionRate() override { SetQuarryUI(); }
};

}  // namespace city::legacy
