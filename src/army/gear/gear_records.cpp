/*
 * Holds the one gear table, built on the first call.
 */
#include "army/gear/gear_records.h"

namespace army {

HeroGearStats& HeroGearStats::Shared() {
    static HeroGearStats table;
    return table;
}

}  // namespace army
