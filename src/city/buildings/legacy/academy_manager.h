#pragma once
// The first-generation Academy manager: its levels and its panel. Its research-time step is kept as an empty
// walk of the research tiers; levels no longer change research times here.

#include <cstdint>
#include <string>

#include "city/buildings/legacy/base_building_manager_class.h"
#include "engine/base/handle.h"

namespace city::legacy {

class AcademyManager final : public BaseBuildingManagerClass {
public:
    static inline engine::Handle<AcademyManager> instance;
    std::int32_t researchSpeed = 0;  // scene value, not read

    void Awake() override { instance = engine::Handle<AcademyManager>(*this); }
    void SetModifyingParametersOnbuildingAdd(const std::string& plotId, int level, bool upgradeFromSocket) override;
    void SetModifyingParametersOnbuildingDelete(const std::string& plotId, int level) override;
    void SetResearchTimeAsPerLevel();
};

}  // namespace city::legacy
