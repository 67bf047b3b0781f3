/*
 * Holds one building table, created empty on first use and shared by reference.
 */
#include "city/buildings/building_stats.h"

namespace city {

BuildingDefaultData& AllBuildingStatsData() {
    static BuildingDefaultData table;
    return table;
}

}  // namespace city
