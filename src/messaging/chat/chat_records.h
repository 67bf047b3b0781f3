#pragma once
// A chat line and a history page as the server sends them, the live lines and typing notices of the socket,
// what the chat emits, and the blocked-player list.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace messaging {

struct ChatData {
    std::string _id;
    std::string type;        // "HeroExecution" on a hero's execution
    std::int32_t state = 0;  // EnumData::ChatState
    std::string sender_id;
    std::string kingdom_id;
    std::string message;
    std::string Created_date;
    std::string sender_username;
    std::int32_t sender_avatar = 0;  // an index into the avatar table
    std::int32_t sender_castle_level = 0;
    std::string sender_alliance_tag;
    bool is_king = false;
    bool is_r5_user = false;
    std::int32_t vip_level = 0;
};
VH_JSON_FIELDS(ChatData, _id, type, state, sender_id, kingdom_id, message, Created_date, sender_username, sender_avatar,
               sender_castle_level, sender_alliance_tag, is_king, is_r5_user, vip_level)

// One page of history: `data` latest first, `totalmessage` the channel's count.
struct AllChatData {
    bool success = false;
    std::string message;
    std::vector<ChatData> data;
    std::int32_t totalmessage = 0;
};
VH_JSON_FIELDS(AllChatData, success, message, data, totalmessage)

// A kingdom line pushed live ("receivedappsidemessage").
struct SocketInfoForKingdomChatUpdate {
    std::string username;
    std::string message;
    std::string kingdom;
    std::string user_id;
    std::string Created_date;
    std::string _id;
    std::int32_t sender_castle_level = 0;
    std::int32_t sender_avatar = 0;
    std::int32_t state = 0;
    bool is_king = false;
    bool is_r5_user = false;
    std::string type;
    std::string sender_alliance_tag;
    std::int32_t vip_level = 0;
};
VH_JSON_FIELDS(SocketInfoForKingdomChatUpdate, username, message, kingdom, user_id, Created_date, _id,
               sender_castle_level, sender_avatar, state, is_king, is_r5_user, type, sender_alliance_tag, vip_level)

// An alliance line pushed live ("receivedalliancemessage"); the server spells its alliance key `allaince`.
struct SocketInfoForAllianceChatUpdate {
    std::string username;
    std::string message;
    std::string allaince;
    std::string user_id;
    std::string Created_date;
    std::string _id;
    std::int32_t sender_castle_level = 0;
    std::int32_t sender_avatar = 0;
    std::int32_t state = 0;
    bool is_king = false;
    bool is_r5_user = false;
};
VH_JSON_FIELDS(SocketInfoForAllianceChatUpdate, username, message, allaince, user_id, Created_date, _id,
               sender_castle_level, sender_avatar, state, is_king, is_r5_user)

struct KingdomChatMessageData {
    std::string message;
    std::string user_id;
    std::string username;
    std::string kingdom_id;
    std::string kingdomname;
};
VH_JSON_FIELDS(KingdomChatMessageData, message, user_id, username, kingdom_id, kingdomname)

struct AllianceChatMessageData {
    std::string message;
    std::string user_id;
    std::string username;
    std::string alliance_id;
    std::string alliance_name;
};
VH_JSON_FIELDS(AllianceChatMessageData, message, user_id, username, alliance_id, alliance_name)

// A typing notice, sent and received; the name "Stopped" ends it.
struct KingdomEmitData {
    std::string kingdom_name;
    std::string user_name_typing;
    std::string user_id_typing;
};
VH_JSON_FIELDS(KingdomEmitData, kingdom_name, user_name_typing, user_id_typing)

struct AllianceEmitData {
    std::string alliance_name;
    std::string user_name_typing;
    std::string user_id_typing;
};
VH_JSON_FIELDS(AllianceEmitData, alliance_name, user_name_typing, user_id_typing)

struct Userdetail {
    std::string username;
};
VH_JSON_FIELDS(Userdetail, username)

// One block: `_id` is the block's own id, `block_user_id` the player blocked.
struct BlockedUsersUnit {
    std::string _id;
    std::string Created_date;
    std::string user_id;
    std::string block_user_id;
    std::int32_t v = 0;  // "__v"
    Userdetail userdetail;
};
VH_JSON_FIELDS(BlockedUsersUnit, _id, Created_date, user_id, block_user_id, (v, "__v"), userdetail)

struct AllBlockedUsersChatData {
    bool success = false;
    std::string message;
    std::vector<BlockedUsersUnit> data;
};
VH_JSON_FIELDS(AllBlockedUsersChatData, success, message, data)

}  // namespace messaging
