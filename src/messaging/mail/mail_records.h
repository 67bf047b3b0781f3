#pragma once
// A mail and a page of a box as the server sends them. The inbox, sent and saved boxes share one record; a
// system mail has fewer keys.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace messaging {

struct MailInboxData {
    std::string _id;
    std::string saved_by_sender;    // the sender's id while the sender keeps it saved
    std::string saved_by_receiver;  // the receiver's id while the receiver keeps it saved
    std::string deleted_by_sender;
    std::string deleted_by_receiver;
    std::string status;  // "0" unread, "1" read
    std::string Created_date;
    std::string sender_id;
    std::string receiver_id;
    std::string subject;
    std::string message;
    std::int32_t v = 0;  // "__v": a name the language keeps for itself
    std::string receiver_username;
    std::string sender_username;
};
VH_JSON_FIELDS(MailInboxData, _id, saved_by_sender, saved_by_receiver, deleted_by_sender, deleted_by_receiver, status,
               Created_date, sender_id, receiver_id, subject, message, (v, "__v"), receiver_username, sender_username)
using MailSentData = MailInboxData;
using MailSavedData = MailInboxData;

struct MailSystemData {
    std::string _id;
    std::string Created_date;
    std::string sender_id;
    std::string subject;
    std::string message;
    std::string sender_username;
};
VH_JSON_FIELDS(MailSystemData, _id, Created_date, sender_id, subject, message, sender_username)

// One page of a box: `data` in the order to show, `totalmessage` the whole box's count.
struct AllInboxMailData {
    bool success = false;
    std::string message;
    std::vector<MailInboxData> data;
    std::int32_t totalmessage = 0;
};
VH_JSON_FIELDS(AllInboxMailData, success, message, data, totalmessage)
using AllSentMailData = AllInboxMailData;
using AllSavedMailData = AllInboxMailData;

struct AllSystemMailData {
    bool success = false;
    std::string message;
    std::vector<MailSystemData> data;
    std::int32_t totalmessage = 0;
};
VH_JSON_FIELDS(AllSystemMailData, success, message, data, totalmessage)

}  // namespace messaging
