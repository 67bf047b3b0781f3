/*
 * Opening stores the tapped line's strings, adds one listener to each button present and shows the
 * menu; either action then hands on those stored strings and closes the menu. An action that finds
 * no popup or clipboard logs a warning and leaves the menu open.
 */
#include "messaging/chat/chat_option_manager.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_system.h"
#include "messaging/chat/profile_chat_manager.h"
#include "platform/text/clipboard.h"

namespace messaging {

void ChatOptionManager::InitialiseChatMenuOption(const std::string& name, const std::string& id,
                                                 const std::string& senderId, const std::string& text) {
    // Takes off the listeners of an earlier opening first; opening again while the menu is shown
    // would otherwise overwrite their ids, leaving nothing to remove them by.
    CloseChatMenuManager();
    profileName = name;
    chatID = id;
    senderID = senderId;
    messageText = text;
    if (engine::Label* label = profileNameText.TryGet()) label->SetText(name);
    // The listeners hold a handle instead of a bare pointer, so a click that finds the menu gone
    // does nothing.
    const engine::Handle<ChatOptionManager> self(*this);
    if (engine::Button* button = profileButton.TryGet()) {
        profileListener_ = button->onClick.Add(*this, [self] {
            if (ChatOptionManager* live = self.TryGet()) live->OpenProfileChatManager();
        });
    }
    if (engine::Button* button = copyButton.TryGet()) {
        copyListener_ = button->onClick.Add(*this, [self] {
            if (ChatOptionManager* live = self.TryGet()) live->CopyToClipboard();
        });
    }
    Owner().SetActive(true);
}

void ChatOptionManager::OpenProfileChatManager() {
    if (ProfileChatManager* popup = profileChatManager.TryGet()) {
        popup->InitialisePlayerButtonWithID(chatID, senderID, profileName);
        CloseChatMenuManager();
    } else {
        engine::LogWarning("chat: no player popup to open");
    }
}

void ChatOptionManager::CopyToClipboard() {
    engine::UiSystem* ui = engine::UiSystem::TryCurrent();
    platform::Clipboard* clipboard = ui != nullptr ? ui->Clipboard() : nullptr;
    if (clipboard == nullptr) {
        engine::LogWarning("chat: no clipboard; nothing copied");
        return;
    }
    clipboard->SetText(messageText);
    CloseChatMenuManager();
}

void ChatOptionManager::CloseChatMenuManager() {
    if (engine::Button* button = profileButton.TryGet(); button != nullptr && profileListener_) {
        button->onClick.Remove(*profileListener_);
    }
    if (engine::Button* button = copyButton.TryGet(); button != nullptr && copyListener_) {
        button->onClick.Remove(*copyListener_);
    }
    // Cleared even when a button no longer exists, so closing twice, or closing before the first
    // opening, removes nothing.
    profileListener_.reset();
    copyListener_.reset();
    Owner().SetActive(false);
}

}  // namespace messaging
