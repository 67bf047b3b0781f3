#pragma once
// The chat's enumerations: the open channel, a line's kind, the broadcast kinds, the row templates and the
// block actions.

#include <cstdint>

#include "engine/json/json_fields.h"

namespace EnumData {

enum class ConnectionType : std::int32_t { KingdomConnection = 0, AllianceConnection = 1 };
VH_JSON_ENUM(ConnectionType, KingdomConnection, AllianceConnection)

// A player's line, or a broadcast of the game.
enum class ChatState : std::int32_t { User = 0, System = 1 };
VH_JSON_ENUM(ChatState, User, System)

// A broadcast's kind, which travels by name in a line's `type`.
enum class MessageType : std::int32_t { HeroExecution = 0 };
VH_JSON_ENUM(MessageType, HeroExecution)

// The names of the chat's row templates.
enum class ChatPrefs : std::int32_t {
    ChatMessagePrefab = 0,
    CommentPrefab = 1,
    BlockedUserPrefab = 2,
    BroadcastChatMessagePrefab = 3,
};
VH_JSON_ENUM(ChatPrefs, ChatMessagePrefab, CommentPrefab, BlockedUserPrefab, BroadcastChatMessagePrefab)

enum class BlockAction : std::int32_t { None = 0, Block = 1, UnBlock = 2 };
VH_JSON_ENUM(BlockAction, None, Block, UnBlock)

}  // namespace EnumData
