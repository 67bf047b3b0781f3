/*
 * Provides the one shared VIP table, created empty on first use.
 */
#include "progression/vip/vip_stats_data.h"

namespace progression {

AllVIPShopData& AllVIPShopData::Shared() {
    static AllVIPShopData table;
    return table;
}

}  // namespace progression
