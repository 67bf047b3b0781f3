/*
 * Fills the popup for one sender and wires its three buttons. Opening runs the close step first,
 * then stores the sender, adds a click listener to each live button and shows the object. The
 * stored listener ids link opening to closing, and the actions read the sender's id and name at
 * the moment of the click.
 */
#include "messaging/chat/profile_chat_manager.h"

#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "messaging/chat/chat_block_requests.h"
#include "messaging/profile_hooks.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace messaging {
namespace {

// Clears the id even when the button is gone, so a second close finds nothing to remove.
void Take(const engine::Handle<engine::Button>& button, std::optional<engine::ListenerId>& listener) {
    if (engine::Button* live = button.TryGet(); live != nullptr && listener) live->onClick.Remove(*listener);
    listener.reset();
}

}  // namespace

void ProfileChatManager::InitialisePlayerButtonWithID(const std::string& chatId, const std::string& senderId,
                                                      const std::string& senderName) {
    // Without this close, opening the popup twice in a row would stack listeners and one press
    // would run its action twice.
    CloseProfileChatManager();
    chat_id = chatId;
    sender_id = senderId;
    sender_name = senderName;
    if (engine::Label* label = nameText.TryGet()) label->SetText(senderName);
    const engine::Handle<ProfileChatManager> self(*this);
    // A missing button yields an empty id, which Take later skips.
    auto add = [&](const engine::Handle<engine::Button>& button, void (ProfileChatManager::*action)()) {
        engine::Button* live = button.TryGet();
        if (live == nullptr) return std::optional<engine::ListenerId>();
        return std::optional<engine::ListenerId>(live->onClick.Add(*this, [self, action] {
            if (ProfileChatManager* popup = self.TryGet()) (popup->*action)();
        }));
    };
    viewListener_ = add(viewProfileButton, &ProfileChatManager::ViewProfile);
    // Until profiles can be shown, the popup offers none rather than a button that does nothing.
    if (engine::Button* view = viewProfileButton.TryGet()) {
        view->Owner().SetActive(static_cast<bool>(ProfileHooks::Get().populateOtherUserProfileScreen));
    }
    mailListener_ = add(sendMailButton, &ProfileChatManager::SendMailToPlayer);
    blockListener_ = add(blockButton, &ProfileChatManager::BlockUser);
    Owner().SetActive(true);
}

void ProfileChatManager::ViewProfile() {
    const auto& open = ProfileHooks::Get().populateOtherUserProfileScreen;
    if (!open) {
        engine::LogWarning("chat: profiles are not there yet; {} is not shown", sender_id);
        return;
    }
    open(sender_id);
}

void ProfileChatManager::SendMailToPlayer() {
    if (!composeMail) {
        engine::LogWarning("chat: no mail composer to open");
        return;
    }
    // The composer gets this copy, not a reference to a field of the popup.
    const std::string name = sender_name;
    CloseProfileChatManager();  // the composer opens under the chat's popups
    composeMail(name);
}

void ProfileChatManager::BlockUser() {
    ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups();
    if (popups == nullptr) {
        engine::LogWarning("chat: no popups to ask before blocking; nothing sent");
        return;
    }
    // The callback keeps its own copy of the id, so opening the popup for another sender before
    // the answer does not change who gets blocked.
    const std::string who = sender_id;
    popups->LoadConfirmPopUp("Are you sure you want to block " + sender_name + "?", "Yes", "No",
                             [who] { ChatBlockRequests::SetUserToBlockedID(who); });
}

void ProfileChatManager::CloseProfileChatManager() {
    Take(viewProfileButton, viewListener_);
    Take(sendMailButton, mailListener_);
    Take(blockButton, blockListener_);
    Owner().SetActive(false);
}

}  // namespace messaging
