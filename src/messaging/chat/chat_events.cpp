/*
 * Turns the chat's socket pushes into calls on the ChatManager. A live line is read into its
 * channel's kept payload, copied into a ChatData by LineOf and handed to OnLiveLine; a typing
 * notice goes on as raw JSON to OnTypingReceived. A push that comes with no chat manager, or a
 * line whose payload can't be read, is dropped with a warning.
 */
#include "messaging/chat/chat_events.h"

#include <string>

#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/net/socketio_event.h"
#include "messaging/chat/chat_manager.h"
#include "messaging/chat/chat_records.h"

namespace messaging {
namespace {

using EnumData::ConnectionType;

// Null when no chat manager exists, so each caller tests the result before use.
ChatManager* Chat() {
    ChatManager* chat = ChatManager::instance.TryGet();
    if (chat == nullptr) engine::LogWarning("chat: a push with no chat manager; dropped");
    return chat;
}

// Logs the push first, so that a dropped one still shows in the log, then reads its first argument
// over `kept`. False means that no line may be made from the record.
template <class Payload>
bool ReadKept(std::string_view handler, const engine::SocketIoEvent& event, Payload& kept) {
    core::VHSocketManager::LogHandler(handler, &event);
    if (event.ArgCount() == 0 || !event.ReadArg(0, kept)) {
        engine::LogWarning("chat: {} with an unreadable payload; dropped", handler);
        return false;
    }
    return true;
}

}  // namespace

// One record for the whole run: the static keeps its values between pushes, and a change through
// the reference shows in the next line built.
SocketInfoForKingdomChatUpdate& ChatEvents::KingdomPayload() {
    static SocketInfoForKingdomChatUpdate kept;
    return kept;
}

SocketInfoForAllianceChatUpdate& ChatEvents::AlliancePayload() {
    static SocketInfoForAllianceChatUpdate kept;
    return kept;
}

namespace {

// What both channels' pushes carry of a line.
template <class Payload>
ChatData CommonLine(const Payload& payload) {
    // The payload is a template parameter because the two records are separate types that share
    // these field names.
    ChatData line;
    line._id = payload._id;
    line.sender_id = payload.user_id;
    line.sender_username = payload.username;
    line.message = payload.message;
    line.Created_date = payload.Created_date;
    line.sender_castle_level = payload.sender_castle_level;
    line.sender_avatar = payload.sender_avatar;
    line.state = payload.state;
    line.is_king = payload.is_king;
    line.is_r5_user = payload.is_r5_user;
    return line;
}

}  // namespace

ChatData ChatEvents::LineOf(const SocketInfoForKingdomChatUpdate& payload) {
    ChatData line = CommonLine(payload);
    line.type = payload.type;
    line.sender_alliance_tag = payload.sender_alliance_tag;
    line.vip_level = payload.vip_level;
    return line;
}

// type, sender_alliance_tag and vip_level stay at ChatData's defaults.
ChatData ChatEvents::LineOf(const SocketInfoForAllianceChatUpdate& payload) { return CommonLine(payload); }

void ChatEvents::NewKingdomChatMessageReceived(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    if (!ReadKept("NewKingdomChatMessageReceived", event, KingdomPayload())) return;
    if (ChatManager* chat = Chat()) chat->OnLiveLine(ConnectionType::KingdomConnection, LineOf(KingdomPayload()));
}

void ChatEvents::NewAllianceChatMessageReceived(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    if (!ReadKept("NewAllianceChatMessageReceived", event, AlliancePayload())) return;
    if (ChatManager* chat = Chat()) chat->OnLiveLine(ConnectionType::AllianceConnection, LineOf(AlliancePayload()));
}

void ChatEvents::KingdomChatTypingReceived(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    if (ChatManager* chat = Chat())
        chat->OnTypingReceived(ConnectionType::KingdomConnection, std::string(event.Arg(0)));
}

void ChatEvents::AllianceChatTypingReceived(core::VHSocketManager&, const engine::SocketIoEvent& event) {
    if (ChatManager* chat = Chat())
        chat->OnTypingReceived(ConnectionType::AllianceConnection, std::string(event.Arg(0)));
}

}  // namespace messaging
