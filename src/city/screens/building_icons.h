#pragma once
// Each building's icon, known at a glance: its catalogue name by building name.

#include <string_view>

namespace city {

std::string_view BuildingIcon(std::string_view building);

}  // namespace city
