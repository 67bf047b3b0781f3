/*
 * Shows the reply button and opens the compose panel, both depending on whether a reply name is
 * set.
 */
#include "messaging/mail/pop_up_for_mail_manager.h"

#include "engine/scene/object.h"
#include "messaging/mail/mail_manager.h"

namespace messaging {

void PopUpForMailManager::OnEnable() { ShowReplyButton(); }

// Runs only on enable or when called, so a name changed while the popup is open needs another
// call.
void PopUpForMailManager::ShowReplyButton() {
    if (engine::Object* reply = replyButtonObject.TryGet()) reply->SetActive(!username.empty());
}

void PopUpForMailManager::OpenComposePanel() {
    MailManager* owner = manager.TryGet();
    if (owner == nullptr || username.empty()) return;
    owner->CloseMailPopUpPanel();
    owner->ComposePanel(username);
}

}  // namespace messaging
