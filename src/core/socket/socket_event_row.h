#pragma once
// One row of the game's event table: a server event, its constant's and its handler's names as the game calls
// them, and what the handler does with the event. The table lives with the rest of the game's wiring; the channel
// registers its rows in order when it opens.

#include <functional>
#include <string_view>

#include "engine/net/socketio_event.h"

namespace core {

class VHSocketManager;

struct SocketEventRow {
    std::string_view event;     // "afterbuildingcompleted"
    std::string_view constant;  // "AFTER_BUILDING_COMPLETE"
    std::string_view handler;   // "AfterBuildingComplete"
    std::function<void(VHSocketManager& channel, const engine::SocketIoEvent& event)> handle;
};

}  // namespace core
