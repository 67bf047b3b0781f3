#pragma once
// The two pushes of alliance help and gifts, heard only in an alliance once their lists are loaded: a member asks
// for help, and a gift has come for the alliance.

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace alliance {

class HelpEvents {
public:
    // Rows of the event table.
    static void OnAllianceHelpReceivedInAlliance(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void OnGiftInAllianceAvailable(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace alliance
