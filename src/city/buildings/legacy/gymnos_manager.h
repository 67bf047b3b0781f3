#pragma once
// The first-generation Gymnos manager: its levels and its panel, nothing more.

#include "city/buildings/legacy/base_building_manager_class.h"

namespace city::legacy {

class GymnosManager final : public BaseBuildingManagerClass {};

}  // namespace city::legacy
