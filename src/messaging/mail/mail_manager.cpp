/*
 * Pages the player's mail in from the server, turns each answer into rows on screen, and sends
 * back what the player does with them. LoadPage asks for the page at a box's pointer; its answer
 * passes through OnPage and ShowRows, which parses it, replaces the box's rows, writes the totals
 * and builds the row objects. Sends, deletes and stars go out through SendForm, and their
 * callbacks load the affected boxes again instead of editing rows in place. The pointer must be
 * set before LoadPage is called, because the request is built from it and the answer is tested
 * against it. Callbacks reach the manager through a handle, so an answer that outlives it does
 * nothing.
 */
#include "messaging/mail/mail_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/icons/icons.h"
#include "art/messaging/mail_sprites.h"
#include "art/sounds/game_sounds.h"
#include "core/frame/api_const.h"
#include "core/frame/date_time_getter.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "messaging/mail/mail_api.h"
#include "messaging/mail/mail_box_table.h"
#include "messaging/mail/mail_counter.h"
#include "messaging/mail/mail_records.h"
#include "messaging/mail/mail_references.h"
#include "messaging/mail/pop_up_for_mail_manager.h"
#include "ui/effects/scale_from_zero_trigger.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/sound/sound_manager.h"

namespace messaging {
namespace {

using EnumData::MailAction;
using EnumData::MailReadStatus;
using EnumData::MailSavedStatus;
using EnumData::MailType;

void SetSprite(const engine::Handle<engine::Image>& image, std::string_view icon) {
    if (engine::Image* shown = image.TryGet()) shown->sprite = art::Icons::Shared().Get(icon);
}

void SetLabel(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void PlaySound(art::AllGameAudioNames name) {
    if (ui::SoundManager* sound = core::MakeSingleton::Sound()) sound->PlaySound(name);
}

// The separator comes from the box table, so each box chooses what stands between date and time.
std::string TimeText(const std::string& createdDate, std::string_view separator) {
    return core::DateTimeGetter::GetDateFromDateTimeString(createdDate) + std::string(separator) +
           core::DateTimeGetter::GetTimeFromDateTimeString(createdDate);
}

const std::string& PlayerId() { return core::DashboardManager::instance().logIn_id; }

// The per-box answers that later answers are read over, so that a key one of them lacks keeps its value.
struct HeldAnswers {
    AllSentMailData sent;
    AllSavedMailData saved;
    AllSystemMailData system;
};
// One set of answers for the whole process, built on first use. If one sent page gave a total of
// 23 and the next lacks that key, the total stays 23. Inbox pages are not held here; ParseInto
// reads them into a fresh object.
HeldAnswers& Held() {
    static HeldAnswers held;
    return held;
}

// Serves the inbox, sent and saved boxes, which share one record type; system mail is converted in
// ParseInto. The type passed in is the box being filled, and for the saved box info.mailType is
// replaced below by the side the mail was saved from.
MailManager::MailInfo FromMail(MailType type, const MailInboxData& mail, std::string_view separator) {
    MailManager::MailInfo info;
    info.messageID = mail._id;
    info.content = mail.message;
    info.subject = mail.subject;
    info.time = TimeText(mail.Created_date, separator);
    info.mailType = type;
    const std::string& me = PlayerId();
    switch (type) {
        case MailType::inbox:
            info.personName = mail.sender_username;
            info.mailReadStatus = MailManager::ReadStatusOf(mail.status);
            // The test for an empty id matters: without it, a player id not yet known would equal
            // an empty saved_by_receiver, and unsaved mails would show as saved.
            info.mailSavedStatus =
                !me.empty() && mail.saved_by_receiver == me ? MailSavedStatus::saved : MailSavedStatus::unsaved;
            break;
        case MailType::sent:
            info.personName = mail.receiver_username;
            // A sent mail counts as read whatever its status field says, so it never gets the
            // unread icon.
            info.mailReadStatus = MailReadStatus::read;
            info.mailSavedStatus =
                !me.empty() && mail.saved_by_sender == me ? MailSavedStatus::saved : MailSavedStatus::unsaved;
            break;
        default: {
            // Reached for the saved box. The name gets its "To " or "From " here, so personName is
            // then a display text and not a bare user name.
            const MailManager::SavedTypeAndPersonName who = MailManager::ClassifySaved(
                mail.saved_by_sender, mail.saved_by_receiver, mail.sender_username, mail.receiver_username, me);
            info.personName = who.personName;
            info.mailType = who.mailType;
            info.mailReadStatus = MailManager::ReadStatusOf(mail.status);
            info.mailSavedStatus = MailSavedStatus::saved;
            break;
        }
    }
    // The action is the opposite of the present state: an unsaved mail offers save, a saved one
    // offers unsave.
    info.mailActionToBeDone = info.mailSavedStatus == MailSavedStatus::unsaved ? MailAction::save : MailAction::unsave;
    return info;
}

}  // namespace

MailManager::Hooks& MailManager::hooks() {
    static Hooks registered;
    return registered;
}

MailManager::Box& MailManager::BoxOf(MailType type) {
    // A type without a box has a negative index, which is raised to 0 and so yields the first box.
    // Methods that must not touch that box by mistake test BoxIndex themselves before calling
    // this.
    return boxes[static_cast<std::size_t>(std::max(0, BoxIndex(type)))];
}
const MailManager::Box& MailManager::BoxOf(MailType type) const {
    return boxes[static_cast<std::size_t>(std::max(0, BoxIndex(type)))];
}

// Pages count from 1. Page 3 gives 3 * 10 - 9 = 21 and 3 * 10 = 30, so "21-30". The upper end is
// not cut to the total: with 23 mails the third page still reads "21-30".
std::string MailManager::PageRange(int page) {
    return std::to_string(page * mailsPerPageRequired - (mailsPerPageRequired - 1)) + "-" +
           std::to_string(page * mailsPerPageRequired);
}

void MailManager::WritePageRange(MailType type) {
    SetLabel(BoxOf(type).pageCounterText, PageRange(BoxOf(type).pointer));
}

// An empty or unknown status counts as read, so it adds nothing to the badge.
MailReadStatus MailManager::ReadStatusOf(std::string_view status) {
    return status == "0" ? MailReadStatus::unread : MailReadStatus::read;
}

MailManager::SavedTypeAndPersonName MailManager::ClassifySaved(const std::string& savedBySender,
                                                               const std::string& /*savedByReceiver*/,
                                                               const std::string& senderName,
                                                               const std::string& receiverName,
                                                               const std::string& playerId) {
    // The sender's side is tested first, so a mail the player both sent and received, saved on
    // both sides, shows as "To". An empty player id always falls through to "From".
    if (!playerId.empty() && savedBySender == playerId) return {"To " + receiverName, MailType::sent};
    // Saved by the receiver, or (the server should not send one) by neither side: the sender's name.
    return {"From " + senderName, MailType::inbox};
}

// ---- Loading ----

void MailManager::ResetSelection() {
    // Walks the box table and not the boxes themselves, since only the table knows which boxes can
    // be ticked. The panel is hidden together with its flag; if the two parted, the next
    // ToggleSelectionPanel would appear to do nothing.
    for (const MailBoxRow& boxRow : MailBoxes()) {
        if (!boxRow.tickable) continue;
        Box& box = BoxOf(boxRow.type);
        if (engine::Object* panel = box.selectionPanel.TryGet()) panel->SetActive(false);
        box.selectionPanelOpen = false;
        box.selectedAll = false;
        box.deletetables.clear();
    }
}

// Ticks are cleared when the request is made, not when it is answered, so they are gone even if no
// answer comes. The page number is captured by value, to be compared with the pointer later.
void MailManager::LoadPage(MailType type, std::function<void()> followUp) {
    ResetSelection();
    const MailBoxRow& boxRow = BoxRow(type);
    const int page = BoxOf(type).pointer;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    const engine::Handle<MailManager> self(*this);
    pipeline.GetAPIRequestFiringVessaAction(
        APIConst::MAIL_PAGE_URL(boxRow.path, page, mailsPerPageRequired, boxRow.typeQuery), pipeline.logInToken,
        APIConst::TOKEN_HEADER, [self, type, page, followUp = std::move(followUp)](const std::string& json) {
            MailManager* manager = self.TryGet();
            if (manager == nullptr) return;
            // If page 2 was asked for and the player has since gone on to page 3, the pointer is 3
            // and the late answer is dropped, its followUp with it. Otherwise page 2's rows would
            // appear under the label "21-30".
            if (manager->BoxOf(type).pointer != page) {
                engine::Log("mail: page {} of {} came after the player moved on; dropped", page, BoxRow(type).title);
                return;
            }
            manager->OnPage(type, page, json);
            if (followUp) followUp();
        });
}

void MailManager::OnPage(MailType type, int page, const std::string& json) {
    // The same page test as in the request's callback, kept here because OnPage is public and can
    // be called directly.
    if (BoxOf(type).pointer != page) return;
    if (!ShowRows(type, json)) return;
    // Runs only after new rows were shown, so an unreadable answer leaves both the old rows and
    // the scroll position alone.
    if (engine::ScrollView* scroll = BoxOf(type).scrollView.TryGet()) scroll->SetNormalizedPosition({0.0f, 1.0f});
}

// Differs from LoadPage in that it asks with the box's startupType, leaves the ticks alone and
// does not compare the page when the answer arrives. StartupDone stays false until then.
void MailManager::LoadStartupPage(MailType type) {
    Box& box = BoxOf(type);
    box.startupDone = false;
    const MailBoxRow& boxRow = BoxRow(type);
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    const engine::Handle<MailManager> self(*this);
    pipeline.GetAPIRequestFiringVessaAction(
        APIConst::MAIL_PAGE_URL(boxRow.path, box.pointer, mailsPerPageRequired, boxRow.startupType),
        pipeline.logInToken, APIConst::TOKEN_HEADER, [self, type](const std::string& json) {
            if (MailManager* manager = self.TryGet()) manager->OnStartupPage(type, json);
        });
}

void MailManager::OnStartupPage(MailType type, const std::string& json) {
    WritePageRange(type);
    ShowRows(type, json);
    BoxOf(type).startupDone = true;  // an unreadable answer is skipped, and the start goes on
}

// Rows are destroyed through their handles, because a row may never have been built or may already
// be gone. The objects must go before the list is cleared, since the list holds the handles that
// find them.
void MailManager::ClearRows(Box& box) {
    for (MailInfo& info : box.rows) {
        if (engine::Object* row = info.row.TryGet()) engine::Destroy(*row);
    }
    box.rows.clear();
}

// Reads an answer into a local list first and touches the box only at the end. On failure it
// returns false with rows, totals and page limits unchanged, and ShowRows then skips the labels,
// the layout and the badge.
bool MailManager::ParseInto(MailType type, const std::string& json) {
    const MailBoxRow& boxRow = BoxRow(type);
    Box& box = BoxOf(type);
    std::vector<MailInfo> parsed;
    int total = 0;
    if (type == MailType::system) {
        AllSystemMailData& answer = Held().system;
        if (!engine::ReadJson(json, answer)) {
            engine::LogError("mail: an unreadable system page; skipped");
            return false;
        }
        total = answer.totalmessage;
        // Read and saved states are not set for system mail, so these rows keep MailInfo's
        // defaults: read and unsaved.
        for (const MailSystemData& mail : answer.data) {
            MailInfo info;
            info.messageID = mail._id;
            info.personName = mail.sender_username;
            info.time = TimeText(mail.Created_date, boxRow.timeSeparator);
            info.content = mail.message;
            info.subject = mail.subject;
            info.mailType = MailType::system;
            parsed.push_back(std::move(info));
        }
    } else {
        AllInboxMailData fresh;
        // Sent and saved pages are read over their held answer; an inbox page starts from an empty
        // one, so nothing from an earlier inbox page can carry over.
        AllInboxMailData& answer = type == MailType::sent ? Held().sent : type == MailType::save ? Held().saved : fresh;
        if (!engine::ReadJson(json, answer)) {
            engine::LogError("mail: an unreadable {} page; skipped", boxRow.title);
            return false;
        }
        total = answer.totalmessage;
        for (const MailInboxData& mail : answer.data) parsed.push_back(FromMail(type, mail, boxRow.timeSeparator));
    }
    // The box keeps its rows until an answer could be read.
    ClearRows(box);
    box.totalMessages = std::max(0, total);
    // Rounds up so that a part-filled last page counts: 23 mails give 2.3 and so 3 pages. The cast
    // to double is needed, as whole-number division would already have cut 2.3 to 2. With no mails
    // the result is 0, and LoadNextPage then stops at once.
    box.maxPointer = static_cast<int>(std::ceil(static_cast<double>(box.totalMessages) / mailsPerPageRequired));
    box.rows = std::move(parsed);
    return true;
}

bool MailManager::ShowRows(MailType type, const std::string& json) {
    if (!ParseInto(type, json)) return false;
    WriteTotals(type);
    LayOut(type);
    // The badge is counted from the inbox rows, so it changes only when those rows are replaced.
    if (type == MailType::inbox) UpdateBadge();
    return true;
}

void MailManager::WriteTotals(MailType type) {
    const Box& box = BoxOf(type);
    SetLabel(box.totalMessagesText, std::to_string(box.totalMessages) + (box.totalMessages == 1 ? " mail" : " mails"));
    SetLabel(box.countText, "of " + std::to_string(box.totalMessages));
}

// Builds one object for each parsed row and copies into its widget what the row later needs to act
// by itself. Expects ClearRows to have run, as it does in ParseInto; it adds objects and removes
// none.
void MailManager::LayOut(MailType type) {
    const MailBoxRow& boxRow = BoxRow(type);
    Box& box = BoxOf(type);
    engine::Object* content = box.content.TryGet();
    if (content == nullptr || !buildRow) {
        if (!box.rows.empty())
            engine::LogWarning("mail: the {} box has no screen; its rows stay unshown", boxRow.title);
        return;
    }
    const engine::Handle<MailManager> self(*this);
    for (MailInfo& info : box.rows) {
        engine::Object& row = buildRow(*content, boxRow.rowTemplate);
        // Stored before the widget is checked, so that even a row without one can be found and
        // destroyed by the next ClearRows.
        info.row = row;
        auto* widget = row.GetComponent<MailReferences>();
        if (widget == nullptr) {
            engine::LogError("mail: a {} row without its widget", boxRow.title);
            continue;
        }
        SetLabel(widget->senderNameText, info.personName);
        SetLabel(widget->subjectText, info.subject);
        SetLabel(widget->time, info.time);
        const bool unread =
            info.mailReadStatus == MailReadStatus::unread && (type == MailType::inbox || type == MailType::save);
        SetSprite(widget->seeMailImage, unread ? art::mail::kUnread : art::mail::kRead);
        if (boxRow.starred) {
            const bool saved = type == MailType::save || info.mailSavedStatus == MailSavedStatus::saved;
            SetSprite(widget->impStar, saved ? art::mail::kStarOn : art::mail::kStarOff);
        }
        info.tickImage = widget->tickBox;
        if (boxRow.tickable) {
            // The tick list can still hold ids here: the player may tick old rows while a page is
            // on its way, after LoadPage has cleared the list. A mail that comes back in the new
            // page is then drawn ticked, in step with the list.
            const bool ticked = std::ranges::find(box.deletetables, info.messageID) != box.deletetables.end();
            SetSprite(widget->tickBox, ticked ? art::mail::kTicked : art::mail::kUnticked);
        }
        widget->message = info.content;
        widget->message_id = info.messageID;
        // Only inbox rows carry a name to reply to. In the saved box personName begins with "To "
        // or "From ", which would not work as a receiver.
        widget->username = type == MailType::inbox ? info.personName : std::string();
        widget->mailType = type == MailType::save ? MailType::save : type;
        widget->mailReadStatus = info.mailReadStatus;
        // Everything in the saved box is saved already, so its star can only take the mail out.
        widget->mailActionToFollow = type == MailType::save ? MailAction::unsave : info.mailActionToBeDone;
        widget->manager = self;
    }
}

// Counts the loaded inbox page, not the whole box, so the result is never more than the rows held.
int MailManager::UnreadInboxCount() const {
    const Box& inbox = BoxOf(MailType::inbox);
    return static_cast<int>(std::ranges::count_if(
        inbox.rows, [](const MailInfo& info) { return info.mailReadStatus == MailReadStatus::unread; }));
}

void MailManager::UpdateBadge() {
    if (MailCounter* counter = mailCounter.TryGet()) counter->ShowCount(UnreadInboxCount());
}

// ---- Paging ----

void MailManager::Refresh(MailType type) { LoadPage(type); }

// With 23 mails maxPointer is 3, so the call does nothing on page 3. The pointer and label move
// before the request, because LoadPage asks for the page the pointer names.
void MailManager::LoadNextPage(MailType type) {
    Box& box = BoxOf(type);
    if (box.pointer >= box.maxPointer) return;
    ++box.pointer;
    WritePageRange(type);
    LoadPage(type);
}

// Stops at minPointer, so no page below the first is asked for.
void MailManager::LoadPreviousPage(MailType type) {
    Box& box = BoxOf(type);
    if (box.pointer <= box.minPointer) return;
    --box.pointer;
    WritePageRange(type);
    LoadPage(type);
}

// Always starts at page 1, unlike Refresh, which asks again for the page the box is on.
void MailManager::Open(MailType type) {
    BoxOf(type).pointer = 1;
    WritePageRange(type);
    LoadPage(type);
}

// ---- Reading ----

void MailManager::SeeMail(const std::string& body, const std::string& messageId, const std::string& replyName,
                          MailType type, MailReadStatus status) {
    // Sent and system mails are never reported as read. The request goes out before the popup is
    // looked up, so a mail is marked even when there is no popup to show it.
    if ((type == MailType::inbox || type == MailType::save) && status == MailReadStatus::unread) {
        MarkRead(messageId, type);
    }
    PopUpForMailManager* popup = popUpMailManager.TryGet();
    if (popup == nullptr) {
        engine::LogWarning("mail: no read popup; the mail is not shown");
        return;
    }
    SetLabel(popup->popMailText, body);
    popup->username = replyName;
    // Text and username are written before this point, so the popup does not come up with those of
    // the previous mail. A popup that is already active gets no new activation, so its reply
    // button is refreshed by a direct call.
    if (popup->Owner().ActiveSelf()) {
        popup->ShowReplyButton();
    } else {
        popup->Owner().SetActive(true);
    }
}

void MailManager::MarkRead(const std::string& messageId, MailType type) {
    // Box and handler are both set before GetData sends the request. They are single fields, not
    // kept for each request: if an inbox mail and then a saved one are opened quickly, both
    // answers reload the saved box.
    currentMailtype = type;
    responseData = [self = engine::Handle<MailManager>(*this)](const std::string&) {
        MailManager* manager = self.TryGet();
        if (manager == nullptr) return;
        // The box of the last mark-read request reloads at its page, so the badge follows.
        if (manager->currentMailtype == MailType::inbox) manager->RefreshInboxData();
        if (manager->currentMailtype == MailType::save) manager->RefreshSavedData();
    };
    GetData(APIConst::MARK_READ_MAIL_URL(messageId));
}

void MailManager::CloseMailPopUpPanel() {
    PopUpForMailManager* popup = popUpMailManager.TryGet();
    if (popup == nullptr || !popup->Owner().ActiveInHierarchy()) return;
    // With a scale effect on the popup, closing is left to its reverse run; without one the popup
    // is simply switched off. A run already under way is not started again.
    auto* motion = popup->Owner().GetComponent<ui::ScaleFromZeroTrigger>();
    if (motion == nullptr) {
        popup->Owner().SetActive(false);
        return;
    }
    if (!motion->isTransitioning) motion->PlayReverse();
}

// ---- Compose ----

namespace {

void SetField(const engine::Handle<engine::InputField>& field, std::string_view text, bool locked) {
    if (engine::InputField* input = field.TryGet()) {
        input->SetText(text);
        input->readOnly = locked;
    }
}

// A missing field reads as empty, so SendMail and MailAllInAlliance answer it with the same
// message as a field left blank.
std::string FieldText(const engine::Handle<engine::InputField>& field) {
    const engine::InputField* input = field.TryGet();
    return input != nullptr ? input->Text() : std::string();
}

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* live = object.TryGet()) live->SetActive(shown);
}

}  // namespace

void MailManager::ComposePanel() {
    // A fresh mail: the receiver field is emptied and unlocked, so an earlier reply's lock does not stay.
    SetField(receiverNameField, "", false);
    SetShown(composePanel, true);
    SetShown(personalMailSendButtonGO, true);
    SetShown(sendAllInAllianceButtonGO, false);
}

// The receiver is locked because the name was chosen for the player, as in a reply. Subject and
// body keep what they held.
void MailManager::ComposePanel(const std::string& userName) {
    SetField(receiverNameField, userName, true);
    SetShown(composePanel, true);
    SetShown(personalMailSendButtonGO, true);
    SetShown(sendAllInAllianceButtonGO, false);
}

void MailManager::ComposePanel(const std::string& userName, const std::string& subject) {
    ComposePanel(userName);
    if (engine::InputField* field = subjectField.TryGet()) field->SetText(subject);
}

void MailManager::ComposePanelForAllAlliance() {
    // The hook may be unset, in which case the receiver field is locked but empty.
    // MailAllInAlliance does not read that field, so the name is only for show.
    const std::string name = hooks().ownAllianceName ? hooks().ownAllianceName() : std::string();
    SetField(receiverNameField, name, true);
    SetShown(personalMailSendButtonGO, false);
    SetShown(sendAllInAllianceButtonGO, true);
}

void MailManager::CloseComposePanel() { SetShown(composePanel, false); }

void MailManager::Info(std::string_view message) {
    if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) {
        popups->LoadInfoPopUp(message, "Ok", {});
    } else {
        engine::LogWarning("mail: {}", message);
    }
}

// The handle is tested before onSuccess runs. That is why callers here may capture a bare this:
// their callback is not entered once the manager is gone. A new path that runs such a callback
// without this test would lose that protection.
void MailManager::SendForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& form,
                           std::function<void()> onSuccess) {
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    const engine::Handle<MailManager> self(*this);
    pipeline.SendRequestMasterOld(url, APIConst::TOKEN_HEADER, pipeline.logInToken, form,
                                  [self, onSuccess = std::move(onSuccess)](const std::string&) {
                                      if (self.TryGet() != nullptr && onSuccess) onSuccess();
                                  });
}

// Checks run in order and stop at the first failure, so the player sees one message at a time. The
// comparison with the player's own name is exact, including upper and lower case.
void MailManager::SendMail() {
    const std::string receiver = FieldText(receiverNameField);
    const std::string subject = FieldText(subjectField);
    const std::string body = FieldText(mailField);
    if (receiver.empty()) return Info("Please enter the receiver name!");
    if (subject.empty()) return Info("Please enter the subject of your mail!");
    if (body.empty()) return Info("Please enter the mail you want to send!");
    if (receiver == core::DashboardManager::instance().userName) return Info("You cant mail yourself");
    SendForm(APIConst::SEND_MAIL_URL(), {{"receiver_username", receiver}, {"subject", subject}, {"message", body}},
             [this] {
                 // The fields are emptied and the panel closed only in the callback, so the text
                 // is still there to send again if the request fails.
                 SetField(subjectField, "", false);
                 SetField(mailField, "", false);
                 CloseComposePanel();
                 RefreshSentData();
             });
}

void MailManager::MailAllInAlliance() {
    const std::string subject = FieldText(subjectField);
    const std::string body = FieldText(mailField);
    if (subject.empty()) return Info("Subject field is empty!");
    if (body.empty()) return Info("Mail field is empty!");
    if (!hooks().sendMailToAllInAlliance) {
        engine::LogWarning("mail: no alliance to mail; nothing sent");
        return;
    }
    // A missing id hook sends an empty alliance id. What follows the send is left to the hook:
    // nothing here clears the fields or closes the panel.
    hooks().sendMailToAllInAlliance(hooks().ownAllianceId ? hooks().ownAllianceId() : std::string(), subject, body);
}

// ---- Ticks, deletes and stars ----

void MailManager::ToggleSelectionPanel(MailType type) {
    if (!BoxRow(type).tickable || BoxIndex(type) < 0) return;
    Box& box = BoxOf(type);
    box.selectionPanelOpen = !box.selectionPanelOpen;
    SetShown(box.selectionPanel, box.selectionPanelOpen);
}

// Flips one tick, keeping the list, the image and selectedAll in step. With 10 rows, the tenth
// tick sets selectedAll, so the next MultipleSelect clears; taking one away leaves 9 and unsets
// it, so the next MultipleSelect fills up again.
void MailManager::OnSelectButtonClicked(const std::string& messageId, MailType type,
                                        const engine::Handle<engine::Image>& tickImage) {
    if (BoxIndex(type) < 0 || !BoxRow(type).tickable) return;
    Box& box = BoxOf(type);
    auto found = std::ranges::find(box.deletetables, messageId);
    if (found != box.deletetables.end()) {
        box.deletetables.erase(found);
        SetSprite(tickImage, art::mail::kUnticked);
        if (box.deletetables.size() < box.rows.size()) box.selectedAll = false;
    } else {
        box.deletetables.push_back(messageId);
        SetSprite(tickImage, art::mail::kTicked);
        if (box.deletetables.size() == box.rows.size()) box.selectedAll = true;
    }
}

// Works towards one state for all rows instead of flipping each. With 3 of 10 ticked and
// selectedAll false, the other 7 are added and the 3 stay; pressed again, all 10 are removed.
// Looking each id up first keeps duplicates out of the list.
void MailManager::MultipleSelect(MailType type) {
    if (BoxIndex(type) < 0 || !BoxRow(type).tickable) return;
    Box& box = BoxOf(type);
    for (const MailInfo& info : box.rows) {
        auto found = std::ranges::find(box.deletetables, info.messageID);
        if (box.selectedAll && found != box.deletetables.end()) {
            box.deletetables.erase(found);
            SetSprite(info.tickImage, art::mail::kUnticked);
        } else if (!box.selectedAll && found == box.deletetables.end()) {
            box.deletetables.push_back(info.messageID);
            SetSprite(info.tickImage, art::mail::kTicked);
        }
    }
    box.selectedAll = !box.selectedAll;
}

// Leaves out ticked ids whose rows are not loaded, so a delete cannot reach a mail the player does
// not see in the box.
std::vector<std::string> MailManager::DeleteStringsInThisPage(MailType type) const {
    std::vector<std::string> ids;
    const Box& box = BoxOf(type);
    for (const std::string& id : box.deletetables) {
        const bool onPage = std::ranges::any_of(box.rows, [&id](const MailInfo& info) { return info.messageID == id; });
        if (onPage) ids.push_back(id);
    }
    return ids;
}

void MailManager::DeleteMessages(MailType type) {
    if (BoxIndex(type) < 0 || !BoxRow(type).tickable) return;
    const std::vector<std::string> ids = DeleteStringsInThisPage(type);
    if (ids.empty()) return;
    std::string joined;
    // Puts a comma before each id but the first: "a" and "b" become "a,b".
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    const std::string url = type == MailType::system ? APIConst::DELETE_SYSTEM_MAIL_URL() : APIConst::DELETE_MAIL_URL();
    // The ids leave the tick list only once the server has deleted them: after a refusal the rows still look
    // ticked, and pressing Delete again sends them again.
    SendForm(url, {{"message_id", joined}}, [this, type, ids] {
        RemoveSelectedTickedMails(type, ids);
        RefreshDataAfterDelete(type);
    });
}

void MailManager::RemoveSelectedTickedMails(MailType type, const std::vector<std::string>& ids) {
    std::vector<std::string>& ticks = BoxOf(type).deletetables;
    std::erase_if(ticks, [&ids](const std::string& id) { return std::ranges::find(ids, id) != ids.end(); });
}

void MailManager::RefreshDataAfterDelete(MailType type) {
    // Goes back to page 1 because the page the player was on may no longer exist: deleting the
    // only mail on page 3 leaves just 2 pages.
    BoxOf(type).pointer = 1;
    WritePageRange(type);
    if (type == MailType::system) {
        LoadPage(type);
    } else {
        // A deleted inbox or sent mail may also be listed in the saved box, so that box is
        // reloaded once this page has been handled. If the player pages on before the answer
        // comes, the follow-up is dropped with it. System mail needs no such step.
        LoadPage(type, [self = engine::Handle<MailManager>(*this)] {
            if (MailManager* manager = self.TryGet()) manager->RefreshSavedData();
        });
    }
    PlaySound(art::AllGameAudioNames::DeleteMailMessageSound);
}

// The star images are not changed here; they follow from the reloaded rows. The saved box is
// reloaded in every case, since a mail has just entered or left it, while the inbox or sent box is
// reloaded only if the star was pressed there.
void MailManager::MarkImportant(const std::string& messageId, MailAction action, MailType type) {
    const char* status = action == MailAction::save ? "save" : "unsave";
    SendForm(APIConst::SAVE_MAIL_URL(), {{"message_id", messageId}, {"status", status}}, [this, type] {
        if (type == MailType::inbox) RefreshInboxData();
        if (type == MailType::sent) RefreshSentData();
        RefreshSavedData();
    });
}

}  // namespace messaging
