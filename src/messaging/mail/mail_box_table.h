#pragma once
// The four boxes differ only in these fields: where a page comes from, which row template shows a mail, how a
// row's time reads and which controls the box has. Everything else about a box is the same code.

#include <span>
#include <string_view>

#include "messaging/mail/mail_enums.h"

namespace messaging {

struct MailBoxRow {
    EnumData::MailType type;
    std::string_view title;        // the box screen's title and the menu's button
    std::string_view path;         // the page request's path
    std::string_view typeQuery;    // "&type=" of every page request, or none
    std::string_view startupType;  // "&type=" of the start-up request, or none
    EnumData::MailPool rowTemplate;
    std::string_view timeSeparator;  // between the date and the time
    bool tickable;                   // ticks, select-all and delete
    bool starred;                    // rows carry a star
    bool keepsAnswer;                // parsed over the last answer, so a missing key keeps its value
    std::string_view emptyText;
};

std::span<const MailBoxRow> MailBoxes();
// The row of a box; a value outside the table gives the inbox's row (logged).
const MailBoxRow& BoxRow(EnumData::MailType type);
// The index of a box in the table, or -1.
int BoxIndex(EnumData::MailType type);

}  // namespace messaging
