/*
 * Holds one blocked player's ids and name, and sends the unblock request only after the player
 * confirms it in a popup.
 */
#include "messaging/chat/blocked_user_pref.h"

#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/widgets/label.h"
#include "messaging/chat/chat_block_requests.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace messaging {

void BlockedUserPref::InitialiseUnBlockButtonWithID(const std::string& blockId, const std::string& blockedId,
                                                    const std::string& name) {
    main_ID = blockId;
    blockedUserID = blockedId;
    playerName = name;
    if (engine::Label* label = userNameText.TryGet()) label->SetText(name);
}

void BlockedUserPref::UnBlockUser() {
    ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups();
    if (popups == nullptr) {
        engine::LogWarning("chat: no popups to ask before unblocking; nothing sent");
        return;
    }
    // The ids are copied into the action, so it does not depend on this row still existing or
    // still showing the same player when "Yes" is pressed. The request takes the blocked player
    // first, then the block's id.
    popups->LoadConfirmPopUp(
        "Are you sure that you want to un-block " + playerName + "?", "Yes", "No",
        [blocked = blockedUserID, block = main_ID] { ChatBlockRequests::SetUserToUnBlockedID(blocked, block); });
}

}  // namespace messaging
