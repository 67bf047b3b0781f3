#pragma once
// The player popup of a chat line: view the sender's profile, mail the sender, or block the sender after a
// question. Its buttons' actions are added when it opens and taken off when it closes.

#include <functional>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace messaging {

class BlockScreenManager;

class ProfileChatManager final : public engine::CloneableComponent<ProfileChatManager> {
public:
    std::string chat_id, sender_id, sender_name;
    engine::Handle<engine::Label> nameText;
    engine::Handle<engine::Button> viewProfileButton;
    engine::Handle<engine::Button> sendMailButton;
    engine::Handle<engine::Button> blockButton;
    engine::Handle<BlockScreenManager> blockScreenManager;
    // Opens the mail composer addressed to a player; filled when the client is put together.
    std::function<void(const std::string& userName)> composeMail;

    void InitialisePlayerButtonWithID(const std::string& chatId, const std::string& senderId,
                                      const std::string& senderName);
    void ViewProfile();
    void BlockUser();
    void SendMailToPlayer();
    void CloseProfileChatManager();

private:
    std::optional<engine::ListenerId> viewListener_, mailListener_, blockListener_;
};

}  // namespace messaging
