#pragma once
// The first-generation Stronghold manager: its levels and its panel, reached through its class.

#include "city/buildings/legacy/base_building_manager_class.h"
#include "engine/base/handle.h"

namespace city::legacy {

class StrongHoldManager final : public BaseBuildingManagerClass {
public:
    static inline engine::Handle<StrongHoldManager> instance;
    void Awake() override { instance = engine::Handle<StrongHoldManager>(*this); }
};

}  // namespace city::legacy
