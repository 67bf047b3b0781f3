/*
 * Answers each new-mail push by running one refresh of the mail manager, chosen by member pointer,
 * through a shared helper.
 */
#include "messaging/mail/mail_events.h"

#include "art/sounds/game_sounds.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "messaging/mail/mail_manager.h"
#include "ui/sound/sound_manager.h"

namespace messaging {
namespace {

// Reload and sound do not depend on each other: without a mail manager the sound still plays, and
// without a sound manager the refresh has still run.
void Reload(void (MailManager::*refresh)()) {
    if (MailManager* mail = MailManager::instance.TryGet()) {
        (mail->*refresh)();
    } else {
        engine::LogWarning("mail: new mail with no mail manager; nothing reloaded");
    }
    if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
        sound->PlaySound(art::AllGameAudioNames::NewMailMessageReceiveSound);
    }
}

}  // namespace

void MailEvents::NewMessageReceived(core::VHSocketManager&, const engine::SocketIoEvent&) {
    Reload(&MailManager::RefreshInboxData);
}

void MailEvents::NewMessageReceivedFromAdmin(core::VHSocketManager&, const engine::SocketIoEvent&) {
    Reload(&MailManager::RefreshSystemData);
}

}  // namespace messaging
