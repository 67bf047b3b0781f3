/*
 * Holds the one set of links the client shares, made on first use.
 */
#include "marches/set_out/set_out_links.h"

namespace marches {

SetOutLinks& SetOutLinks::Get() {
    // Empty until filled through the reference Get returns.
    static SetOutLinks links;
    return links;
}

}  // namespace marches
