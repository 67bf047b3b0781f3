/*
 * Keeps one research table, created empty on the first call.
 */
#include "progression/research/research_stats_data.h"

namespace progression {

ResearchStatsData& ResearchStatsData::Shared() {
    static ResearchStatsData table;
    return table;
}

}  // namespace progression
