/*
 * Holds the one table of links, created empty on first use and shared by all callers.
 */
#include "progression/shop/feature_links.h"

namespace progression {

FeatureLinks& FeatureLinks::Get() {
    static FeatureLinks links;
    return links;
}

}  // namespace progression
