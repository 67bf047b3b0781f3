/*
 * Keeps the process-wide hero table, created on first use.
 */
#include "army/heroes/hero_records.h"

namespace army {

HeroStatsData& HeroStatsData::Shared() {
    static HeroStatsData table;
    return table;
}

}  // namespace army
