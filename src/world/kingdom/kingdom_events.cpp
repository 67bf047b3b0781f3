/*
 * Ignores the event's content and asks the current map handler, if there is one, to refresh.
 */
#include "world/kingdom/kingdom_events.h"

#include "world/kingdom/kingdom_object_handler.h"

namespace world {

void KingdomEvents::OnUpdateKingdoView(core::VHSocketManager& /*channel*/, const engine::SocketIoEvent& /*event*/) {
    if (KingdomObjectHandler* map = KingdomObjectHandler::instance.TryGet()) map->UpdateResources();
}

}  // namespace world
