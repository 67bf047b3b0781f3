/*
 * Keeps the client's single set of hooks, built on first use.
 */
#include "world/map_input/map_operation_hooks.h"

namespace world {

MapOperationHooks& MapOperationHooks::Get() {
    static MapOperationHooks hooks;
    return hooks;
}

}  // namespace world
