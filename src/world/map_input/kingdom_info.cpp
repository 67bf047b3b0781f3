/*
 * Registers the awakened component as the instance that the popup's operations write to.
 */
#include "world/map_input/kingdom_info.h"

namespace world {

void KingdomInfo::Awake() { instance = engine::Handle<KingdomInfo>(*this); }

}  // namespace world
