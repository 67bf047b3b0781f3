#pragma once
// The read popup: a mail's body, and a reply button shown exactly when the mail has someone to answer.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace messaging {

class MailManager;

class PopUpForMailManager final : public engine::Component {
public:
    engine::Handle<engine::Label> popMailText;
    engine::Handle<engine::Object> replyButtonObject;
    std::string username;
    engine::Handle<MailManager> manager;

    // The reply button: the compose panel, addressed to the sender.
    void OpenComposePanel();
    // Each time the popup shows, the reply button follows the reply name.
    void OnEnable() override;
    void ShowReplyButton();
};

}  // namespace messaging
