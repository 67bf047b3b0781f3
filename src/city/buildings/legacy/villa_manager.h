#pragma once
// The first-generation Villa manager: its levels, and its panel's silver production rate.

#include <cstdint>

#include "city/buildings/legacy/production_rate_manager.h"
#include "engine/base/handle.h"

namespace city::legacy {

class VillaManager final : public ProductionRateManager {
public:
    std::int32_t silverProductionRate = 0;  // set in the scene
    engine::Handle<engine::Label> silverProductionRateText;

    void SetVillaUI() { ShowRate(silverProductionRateText, silverProductionRate); }

protected:
    void ShowProductionRate() override { SetVillaUI(); }
};

}  // namespace city::legacy
