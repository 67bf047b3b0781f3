/*
 * Passes the first argument of the completion event, copied into a string, to the live treasury;
 * when there is no treasury, the event is dropped.
 */
#include "city/treasury/treasury_events.h"

#include <string>

#include "city/treasury/treasury_manager_deux.h"
#include "engine/net/socketio_event.h"

namespace city {

void TreasuryEvents::AfterCompletedTreasury(core::VHSocketManager& channel, const engine::SocketIoEvent& event) {
    static_cast<void>(channel);
    if (TreasuryManagerDeux* treasury = TreasuryManagerDeux::instance.TryGet()) {
        treasury->OnTreasuryCompleted(std::string(event.Arg(0)));
    }
}

}  // namespace city
