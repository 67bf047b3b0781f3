#pragma once
// The chat's pushes: a live line of each channel, read into the payload record kept for that event, so that a
// key one payload lacks keeps the previous payload's value; and the typing notices of both channels.

namespace core {
class VHSocketManager;
}
namespace engine {
class SocketIoEvent;
}

namespace messaging {

struct ChatData;
struct SocketInfoForKingdomChatUpdate;
struct SocketInfoForAllianceChatUpdate;

struct ChatEvents {
    static void NewKingdomChatMessageReceived(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void NewAllianceChatMessageReceived(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void KingdomChatTypingReceived(core::VHSocketManager& channel, const engine::SocketIoEvent& event);
    static void AllianceChatTypingReceived(core::VHSocketManager& channel, const engine::SocketIoEvent& event);

    // A live line as a chat line: an alliance line has no type, tag or VIP level.
    static ChatData LineOf(const SocketInfoForKingdomChatUpdate& payload);
    static ChatData LineOf(const SocketInfoForAllianceChatUpdate& payload);
    // The kept records, for a test to start afresh.
    static SocketInfoForKingdomChatUpdate& KingdomPayload();
    static SocketInfoForAllianceChatUpdate& AlliancePayload();
};

}  // namespace messaging
