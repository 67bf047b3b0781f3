#pragma once
// A mail's row, of any box: its labels and pictures, and what its read, tick and star buttons hand the mail
// manager. A row without a tick or a star (saved and system rows) leaves that handle empty.

#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "messaging/mail/mail_enums.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace messaging {

class MailManager;

class MailReferences final : public engine::Component {
public:
    engine::Handle<engine::Label> senderNameText;
    engine::Handle<engine::Label> subjectText;
    engine::Handle<engine::Label> time;
    engine::Handle<engine::Image> impStar;
    engine::Handle<engine::Image> tickBox;
    engine::Handle<engine::Image> seeMailImage;

    std::string message;  // the body
    std::string message_id;
    std::string username;  // whom a reply goes to; empty outside the inbox
    EnumData::MailType mailType = EnumData::MailType::inbox;
    EnumData::MailReadStatus mailReadStatus = EnumData::MailReadStatus::read;
    EnumData::MailAction mailActionToFollow = EnumData::MailAction::save;
    engine::Handle<MailManager> manager;

    void ReadMail();
    void SelectMail();
    void MarkImportant();
};

}  // namespace messaging
