#pragma once
// The two peace-shield pushes: someone's shield went up (the map is fetched again, to show it), and the
// player's own shield ended (its countdown, the dome on the own castle and the castle view's ambience go).

namespace engine {
class SocketIoEvent;
}

namespace core {
class VHSocketManager;
}

namespace world {

class PeaceShieldEvents {
public:
    static void PeaceShieldOnForUser(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void PeaceShieldOffForUser(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace world
