#pragma once
// The first-generation Farm manager: its levels, and its panel's food production rate.

#include <cstdint>

#include "city/buildings/legacy/production_rate_manager.h"
#include "engine/base/handle.h"

namespace city::legacy {

class FarmManager final : public ProductionRateManager {
public:
    std::int32_t foodProductionRate = 0;  // set in the scene
    engine::Handle<engine::Label> foodProductionRateText;

    void SetFarmUI() { ShowRate(foodProductionRateText, foodProductionRate); }

protected:
    void ShowProductionRate() override { SetFarmUI(); }
};

}  // namespace city::legacy
