#pragma once
// The first-generation Altar manager: its levels and its panel, nothing more.

#include "city/buildings/legacy/base_building_manager_class.h"

namespace city::legacy {

class AltarManager final : public BaseBuildingManagerClass {};

}  // namespace city::legacy
