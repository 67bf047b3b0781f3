#pragma once
// The mail hub: the four boxes a page of ten at a time, the read popup, the compose panel, the unread badge,
// and the ticks, deletes and stars of the rows. Nothing of the mail is kept on the device; every accepted page
// answer rebuilds its box's rows.
//
// Each box holds its page pointer, its rows, its labels and, where it has them, its ticks. A page answer is used
// only while the page asked for is still the box's pointer, so an answer overtaken by the player's paging is
// dropped. Any page load of any box clears the ticks of all boxes.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "messaging/mail/mail_enums.h"

namespace engine {
class Image;
class InputField;
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace messaging {

class MailCounter;
class PopUpForMailManager;
struct MailBoxRow;

class MailManager final : public core::BaseManager<MailManager> {
public:
    static constexpr int mailsPerPageRequired = 10;

    // What the mail needs of the alliance, filled when the client is put together.
    struct Hooks {
        std::function<std::string()> ownAllianceName;
        std::function<std::string()> ownAllianceId;
        std::function<void(const std::string& allianceId, const std::string& subject, const std::string& body)>
            sendMailToAllInAlliance;
    };
    static Hooks& hooks();

    // One mail of a loaded page, of any box.
    struct MailInfo {
        engine::Handle<engine::Object> row;
        engine::Handle<engine::Image> tickImage;
        std::string messageID;
        std::string personName;  // the sender, the receiver, or "To "/"From " and a name in the saved box
        std::string time;
        std::string content;
        std::string subject;
        EnumData::MailReadStatus mailReadStatus = EnumData::MailReadStatus::read;
        EnumData::MailAction mailActionToBeDone = EnumData::MailAction::save;
        EnumData::MailSavedStatus mailSavedStatus = EnumData::MailSavedStatus::unsaved;
        EnumData::MailType mailType = EnumData::MailType::inbox;  // the saved box: where the mail was saved from
    };
    struct SavedTypeAndPersonName {
        std::string personName;
        EnumData::MailType mailType = EnumData::MailType::inbox;
    };

    // A box's state and its screen's parts.
    struct Box {
        int pointer = 1;
        int minPointer = 1;
        int maxPointer = 1;
        int totalMessages = 0;
        std::vector<MailInfo> rows;
        engine::Handle<engine::Object> content;  // where the rows go
        engine::Handle<engine::ScrollView> scrollView;
        engine::Handle<engine::Label> pageCounterText;
        engine::Handle<engine::Label> totalMessagesText;
        engine::Handle<engine::Label> countText;
        // Ticks (inbox, sent, system).
        std::vector<std::string> deletetables;
        bool selectedAll = false;
        engine::Handle<engine::Object> selectionPanel;
        bool selectionPanelOpen = false;
        bool startupDone = false;
    };
    std::array<Box, 4> boxes;  // in the order of the box table
    Box& BoxOf(EnumData::MailType type);
    const Box& BoxOf(EnumData::MailType type) const;

    // Builds a row of a template under `parent`; the screens fill it.
    std::function<engine::Object&(engine::Object& parent, EnumData::MailPool rowTemplate)> buildRow;

    // Compose.
    engine::Handle<engine::Object> composePanel;
    engine::Handle<engine::InputField> receiverNameField;
    engine::Handle<engine::InputField> subjectField;
    engine::Handle<engine::InputField> mailField;
    engine::Handle<engine::Object> personalMailSendButtonGO;
    engine::Handle<engine::Object> sendAllInAllianceButtonGO;

    engine::Handle<PopUpForMailManager> popUpMailManager;
    engine::Handle<MailCounter> mailCounter;
    EnumData::MailType currentMailtype = EnumData::MailType::inbox;

    // Loading. A follow-up runs after the rows of an accepted answer are laid out.
    void LoadPage(EnumData::MailType type, std::function<void()> followUp = {});
    void OnPage(EnumData::MailType type, int page, const std::string& json);
    // The start-up request of a box: its page label, then its rows, without the page test.
    void LoadStartupPage(EnumData::MailType type);
    void OnStartupPage(EnumData::MailType type, const std::string& json);
    bool StartupDone(EnumData::MailType type) const { return BoxOf(type).startupDone; }

    void Refresh(EnumData::MailType type);
    void LoadNextPage(EnumData::MailType type);
    void LoadPreviousPage(EnumData::MailType type);
    void Open(EnumData::MailType type);
    void RefreshInboxData() { Refresh(EnumData::MailType::inbox); }
    void RefreshSentData() { Refresh(EnumData::MailType::sent); }
    void RefreshSavedData() { Refresh(EnumData::MailType::save); }
    void RefreshSystemData() { Refresh(EnumData::MailType::system); }
    // The range label of a page: "1-10", "11-20", ...
    static std::string PageRange(int page);
    void WritePageRange(EnumData::MailType type);

    // Reading.
    void SeeMail(const std::string& body, const std::string& messageId, const std::string& replyName,
                 EnumData::MailType type, EnumData::MailReadStatus status);
    void MarkRead(const std::string& messageId, EnumData::MailType type);
    void CloseMailPopUpPanel();

    // Compose.
    void ComposePanel();
    void ComposePanel(const std::string& userName);
    void ComposePanel(const std::string& userName, const std::string& subject);
    void ComposePanelForAllAlliance();
    void SendMail();
    void MailAllInAlliance();
    void CloseComposePanel();

    // Ticks, deletes and stars.
    void ToggleSelectionPanel(EnumData::MailType type);
    void OnSelectButtonClicked(const std::string& messageId, EnumData::MailType type,
                               const engine::Handle<engine::Image>& tickImage);
    void MultipleSelect(EnumData::MailType type);
    void DeleteMessages(EnumData::MailType type);
    void MarkImportant(const std::string& messageId, EnumData::MailAction action, EnumData::MailType type);
    // The ticked ids that belong to rows of the loaded page, in ticking order.
    std::vector<std::string> DeleteStringsInThisPage(EnumData::MailType type) const;
    void RefreshDataAfterDelete(EnumData::MailType type);
    void RemoveSelectedTickedMails(EnumData::MailType type, const std::vector<std::string>& ids);
    void ResetSelection();

    static SavedTypeAndPersonName ClassifySaved(const std::string& savedBySender, const std::string& savedByReceiver,
                                                const std::string& senderName, const std::string& receiverName,
                                                const std::string& playerId);
    // "0" is unread; "1" and anything else is read.
    static EnumData::MailReadStatus ReadStatusOf(std::string_view status);
    int UnreadInboxCount() const;

private:
    bool ShowRows(EnumData::MailType type, const std::string& json);
    bool ParseInto(EnumData::MailType type, const std::string& json);
    void ClearRows(Box& box);
    void LayOut(EnumData::MailType type);
    void WriteTotals(EnumData::MailType type);
    void UpdateBadge();
    void Info(std::string_view message);
    void SendForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& form,
                  std::function<void()> onSuccess);
};

}  // namespace messaging
