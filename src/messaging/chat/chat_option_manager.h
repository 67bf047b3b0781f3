#pragma once
// The menu a tap on a player's line opens: the sender's name, the profile button (the player popup) and the
// copy button (the line's text to the clipboard). Its buttons' actions are added when it opens and taken off
// when it closes.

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

class ProfileChatManager;

class ChatOptionManager final : public engine::CloneableComponent<ChatOptionManager> {
public:
    std::string chatID, senderID, profileName, messageText;
    engine::Handle<engine::Label> profileNameText;
    engine::Handle<engine::Button> profileButton;
    engine::Handle<engine::Button> copyButton;
    engine::Handle<ProfileChatManager> profileChatManager;

    void InitialiseChatMenuOption(const std::string& name, const std::string& id, const std::string& senderId,
                                  const std::string& text);
    void OpenProfileChatManager();
    void CopyToClipboard();
    void CloseChatMenuManager();

private:
    std::optional<engine::ListenerId> profileListener_, copyListener_;
};

}  // namespace messaging
