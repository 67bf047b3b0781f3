#pragma once
// The first-generation Logging Camp manager: its levels, and its panel's wood production rate.

#include <cstdint>

#include "city/buildings/legacy/production_rate_manager.h"
#include "engine/base/handle.h"

namespace city::legacy {

class LogginCampManager final : public ProductionRateManager {
public:
    std::int32_t woodProductionRate = 0;  // set in the scene
    engine::Handle<engine::Label> woodProductionRateText;

    void SetLoggingCamp() { ShowRate(woodProductionRateText, woodProductionRate); }

protected:
    void ShowProductionRate() override { SetLoggingCamp(); }
};

}  // namespace city::legacy
