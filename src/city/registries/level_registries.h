#pragma once
// Puts the level registries of all twenty building kinds on an object.

#include <vector>

#include "city/buildings/building_stats.h"
#include "city/city_enums.h"

namespace engine {
class Object;
}

namespace city {

class LevelRegistry;

void AddLevelRegistries(engine::Object& home);

// The kinds that build a panel the first time one of their plots is registered: the gymnos before the level
// is set, the hall of war, the embassy and the watchtower after it.
void BeforeFirstRegistration(EnumData::Buildings kind, LevelRegistry& registry,
                             const std::vector<BuildingLevelSpecific>& levels);
void AfterFirstRegistration(EnumData::Buildings kind, LevelRegistry& registry,
                            const std::vector<BuildingLevelSpecific>& levels);

}  // namespace city
