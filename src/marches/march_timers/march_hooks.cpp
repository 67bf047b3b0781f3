/*
 * Holds the one shared hook set, built empty on first use.
 */
#include "marches/march_timers/march_hooks.h"

namespace marches {

MarchHooks& MarchHooks::Get() {
    static MarchHooks hooks;
    return hooks;
}

}  // namespace marches
