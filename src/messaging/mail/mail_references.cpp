/*
 * The read, tick and star buttons of a mail row end here, and each method passes the row's own
 * stored fields to the mail manager. The manager is reached through a handle that is looked up
 * again on each tap.
 */
#include "messaging/mail/mail_references.h"

#include "engine/base/log.h"
#include "messaging/mail/mail_manager.h"

namespace messaging {

void MailReferences::ReadMail() {
    if (MailManager* owner = manager.TryGet()) {
        owner->SeeMail(message, message_id, username, mailType, mailReadStatus);
    } else {
        engine::LogWarning("mail: a row without its manager; the read is skipped");
    }
}

// The tick's handle goes along with the id and may be empty on rows built without one.
void MailReferences::SelectMail() {
    if (MailManager* owner = manager.TryGet()) owner->OnSelectButtonClicked(message_id, mailType, tickBox);
}

void MailReferences::MarkImportant() {
    if (MailManager* owner = manager.TryGet()) owner->MarkImportant(message_id, mailActionToFollow, mailType);
}

}  // namespace messaging
