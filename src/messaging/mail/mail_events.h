#pragma once
// The two pushes that announce new mail: a player's mail reloads the inbox (and so the badge), the council's the
// system box; both play the new-mail sound. Their payloads are not read.

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace messaging {

struct MailEvents {
    static void NewMessageReceived(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void NewMessageReceivedFromAdmin(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
};

}  // namespace messaging
