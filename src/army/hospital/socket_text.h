#pragma once
// A push handler of the army that reads its payload as JSON text, as the event table calls it.

#include <string>

#include "engine/net/socketio_event.h"

namespace core {
class VHSocketManager;
}

namespace army {

template <void (*Handle)(const std::string& json)>
void FromSocket(core::VHSocketManager& /*channel*/, const engine::SocketIoEvent& event) {
    Handle(std::string(event.Arg(0)));
}

}  // namespace army
