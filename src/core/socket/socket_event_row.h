#pragma once
// One row of the game's event table: a server event, its constant's and its handler's names as the game calls
// them, the record its payload is read into, who acts on it, and what the handler does with the event. The table
// lives with the rest of the game's wiring; the channel registers its rows in order when it opens. An in-alliance
// row names the channel's switch that turns it on.

#include <functional>
#include <string_view>

#include "engine/net/socketio_event.h"

namespace core {

class VHSocketManager;

struct SocketEventRow {
    std::string_view event;      // "afterbuildingcompleted"
    std::string_view constant;   // "AFTER_BUILDING_COMPLETE"
    std::string_view handler;    // "AfterBuildingComplete"
    std::string_view payload;    // the record read ("SocketInfoBuildings"), "text" when passed on as JSON, or "none"
    std::string_view handledBy;  // "channel" for the channel's own, else the manager that acts ("BuildingManager")
    std::function<void(VHSocketManager& channel, const engine::SocketIoEvent& event)> handle;
    std::string_view switchedOnBy = {};  // in-alliance rows: "TurnSocketOnforGettingInAllianceGift"
};

}  // namespace core
