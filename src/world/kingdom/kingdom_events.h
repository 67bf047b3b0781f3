#pragma once
// The map's handlers of socket events, as the event table calls them.

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace world {

class KingdomEvents {
public:
    // "onkingdomviewalert": something changed on the map; what lies around the view is fetched again.
    static void OnUpdateKingdoView(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace world
