#pragma once
// The treasury's socket event, as the event table calls it.

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace city {

class TreasuryEvents {
public:
    // "aftercompletedtreasury": the deposit's timer goes and its gold waits, with interest.
    static void AfterCompletedTreasury(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace city
