/*
 * Creates the single shared set of links on first use.
 */
#include "world/map_objects/map_object_links.h"

namespace world {

MapObjectLinks& MapObjectLinks::Get() {
    static MapObjectLinks links;
    return links;
}

}  // namespace world
