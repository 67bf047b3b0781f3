/*
 * Keeps the mail boxes in one constant table and finds a box's row by its type; the returned
 * references point into that table and stay valid for the whole run.
 */
#include "messaging/mail/mail_box_table.h"

#include <array>

#include "engine/base/log.h"

namespace messaging {
namespace {

using EnumData::MailPool;
using EnumData::MailType;

// The position here is what BoxIndex returns, and the inbox must stay first because BoxRow falls
// back to entry 0.
constexpr std::array<MailBoxRow, 4> kBoxes{{
    {MailType::inbox, "Inbox", "api/auth/getallmessages", "inbox", "inbox", MailPool::MailPrefab, " ", true, true,
     false, "No mail has come yet."},
    {MailType::sent, "Sent", "api/auth/getallmessages", "sent", "sent", MailPool::MailPrefab, "\n", true, true, true,
     "You have sent no mail yet."},
    {MailType::save, "Saved", "api/auth/getsavedmessages", "", "", MailPool::SavedMailPrefab, "\n", false, true, true,
     "Star a mail to keep it here."},
    {MailType::system, "System", "api/auth/getallsystemmessage", "", "inbox", MailPool::SystemMailPrefab, " ", true,
     false, true, "No word from the council yet."},
}};

}  // namespace

std::span<const MailBoxRow> MailBoxes() { return kBoxes; }

int BoxIndex(EnumData::MailType type) {
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        if (kBoxes[i].type == type) return static_cast<int>(i);
    }
    return -1;
}

const MailBoxRow& BoxRow(EnumData::MailType type) {
    const int index = BoxIndex(type);
    if (index < 0) {
        // Reached by a value cast from a number, such as 7: BoxIndex gives -1 and the caller still
        // gets a usable row.
        engine::LogWarning("mail: no box {}", static_cast<int>(type));
        return kBoxes[0];
    }
    return kBoxes[static_cast<std::size_t>(index)];
}

}  // namespace messaging
