#pragma once
// The two block requests: block a player by user id, and take a block off by the block's own id. On success
// the chat reloads its first page and the blocked list.

#include <string>

namespace messaging {

struct ChatBlockRequests {
    static void SetUserToBlockedID(const std::string& userId);
    // `chat_id` carries the block's own id.
    static void SetUserToUnBlockedID(const std::string& userId, const std::string& chat_id);
};

}  // namespace messaging
