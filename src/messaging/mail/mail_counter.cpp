#include "messaging/mail/mail_counter.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "messaging/mail/mail_indicator.h"

namespace messaging {

void MailCounter::ShowCount(int count) {
    if (count <= 0) {
        Owner().SetActive(false);
        // A badge that was never shown is not disabled again; stop the indicator here too.
        if (MailIndicator* indicator = mailIndicator.TryGet()) indicator->SetRunning(false);
        return;
    }
    if (MailIndicator* indicator = mailIndicator.TryGet(); indicator != nullptr && !indicator->Running()) {
        indicator->SetRunning(true);
    }
    if (engine::Label* label = uiText.TryGet()) label->SetText(count > 99 ? "99+" : std::to_string(count));
    Owner().SetActive(true);
}

void MailCounter::OnDisable() {
    if (MailIndicator* indicator = mailIndicator.TryGet()) indicator->SetRunning(false);
}

}  // namespace messaging
