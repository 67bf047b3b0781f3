#pragma once
// The hospital's use of the troop catalogue: a kind's display name.

#include <string>

namespace army {

// The catalogue name of the troop kind; its id when the catalogue lacks it.
std::string TroopNameOf(const std::string& troopId);

}  // namespace army
