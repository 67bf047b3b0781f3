#pragma once
// The first-generation Mine manager: its levels, and its panel's ore production rate.

#include <cstdint>

#include "city/buildings/legacy/production_rate_manager.h"
#include "engine/base/handle.h"

namespace city::legacy {

class MineManager final : public ProductionRateManager {
public:
    std::int32_t oreProductionRate = 0;  // set in the scene
    engine::Handle<engine::Label> oreProductionRateText;

    void SetMineUI() { ShowRate(oreProductionRateText, oreProductionRate); }

protected:
    void ShowProductionRate() override { SetMineUI(); }
};

}  // namespace city::legacy
