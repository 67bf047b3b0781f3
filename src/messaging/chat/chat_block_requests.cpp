/*
 * Sends the two block requests through the shared DashboardManager, with the login token in the
 * header, and tells the ChatManager once an answer comes. Each callback looks the chat up again at
 * that moment, because the chat can be gone by then; the answer's own text is not read.
 */
#include "messaging/chat/chat_block_requests.h"

#include "core/frame/api_const.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "messaging/chat/chat_api.h"
#include "messaging/chat/chat_manager.h"

namespace messaging {

void ChatBlockRequests::SetUserToBlockedID(const std::string& userId) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    pipeline.SendRequestMasterOld(APIConst::SET_BLOCK_ID(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  {{"block_user_id", userId}}, [userId](const std::string&) {
                                      // With no chat there is no list to reload, so the answer
                                      // ends in a log line.
                                      if (ChatManager* chat = ChatManager::instance.TryGet()) {
                                          chat->OnBlockedSuccessfully(userId);
                                      } else {
                                          engine::LogWarning("chat: a block came back with no chat to reload");
                                      }
                                  });
}

void ChatBlockRequests::SetUserToUnBlockedID(const std::string& userId, const std::string& chat_id) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    // The body names the block by its own id, while the callback keeps the player's user id, since
    // that is what the chat's blocked set holds.
    pipeline.SendRequestMasterOld(APIConst::SET_TO_UNBLOCK_ID_DATA(), APIConst::TOKEN_HEADER, pipeline.logInToken,
                                  {{"blocked_id", chat_id}}, [userId](const std::string&) {
                                      if (ChatManager* chat = ChatManager::instance.TryGet()) {
                                          chat->OnUnBlockedSuccessfully(userId);
                                      } else {
                                          engine::LogWarning("chat: an unblock came back with no chat to reload");
                                      }
                                  });
}

}  // namespace messaging
